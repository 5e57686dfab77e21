/*
 * Serves the app's custom URI scheme in WebKit from a PageSource. registerAppScheme passes a
 * pointer to the source as the handler's data. serveRequest first checks the URI's origin, then
 * resolves the path through resolveRequest, sending diagnostics to the GLib log. It answers with
 * the body, a 200 status and the MIME type, or fails the request with a not-found error.
 */
#include <gio/gio.h>
#include <libsoup/soup.h>

#include <string>

#include "core/app_config.hpp"
#include "core/url_policy.hpp"
#include "pagestore/resolve.hpp"
#include "platform/gtk/gtk_parts.hpp"

namespace quor::shell::gtk {
namespace {

// Debug diagnostics go to g_debug and every other level to g_warning; %.*s prints by length
// because the view need not end in NUL.
void logDiagnostic(pagestore::DiagnosticLevel level, std::string_view message) {
  const int length = static_cast<int>(message.size());
  if (level == pagestore::DiagnosticLevel::Debug) {
    g_debug("%.*s", length, message.data());
  } else {
    g_warning("%.*s", length, message.data());
  }
}

void finishWithError(WebKitURISchemeRequest* request, GIOErrorEnum code, const std::string& why) {
  // The handle frees the GError when this function returns.
  const GErrorPtr error(g_error_new_literal(G_IO_ERROR, code, why.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

void serveRequest(WebKitURISchemeRequest* request, gpointer data) {
  const auto& pages = *static_cast<const pagestore::PageSource*>(data);
  const std::string uri = webkit_uri_scheme_request_get_uri(request);
  // Requests for any other origin on this scheme fail before the page source is consulted.
  if (!isAppUri(uri)) {
    finishWithError(request, G_IO_ERROR_NOT_FOUND, "no such origin: " + uri);
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(request);
  // A request without a path resolves as the empty path, which normalizes to the root document.
  auto page = pagestore::resolveRequest(path ? path : "", pages, logDiagnostic);
  if (!page) {
    finishWithError(request, G_IO_ERROR_NOT_FOUND, "not found: " + uri);
    return;
  }
  // The same size feeds both the response and the Content-Length header; g_bytes_new copies the
  // body, so the stream does not depend on page.
  const auto size = static_cast<gint64>(page->body.size());
  const GBytesPtr bytes(g_bytes_new(page->body.data(), page->body.size()));
  const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  const GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
  webkit_uri_scheme_response_set_content_type(response.get(), page->mime.c_str());
  // The same type as a header too, so that the page's own fetch() sees it.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", page->mime.c_str());
  soup_message_headers_set_content_length(headers, size);
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

// WebKit keeps only the pointer and gets no destroy notify, so `pages` must outlive the context;
// the const_cast only fits the gpointer slot, since serveRequest reads pages as const.
void registerAppScheme(WebKitWebContext* context, const pagestore::PageSource& pages) {
  const std::string scheme(kAppScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), serveRequest,
                                         const_cast<pagestore::PageSource*>(&pages), nullptr);
}

}  // namespace quor::shell::gtk
