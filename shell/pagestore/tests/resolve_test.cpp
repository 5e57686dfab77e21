/*
 * Tests request-path normalization and the resolution of requests against a MapSource. The tests
 * check which key is served, the MIME type chosen, the body text, and the Debug and Error
 * diagnostics announced along the way. Each case builds a fresh source, so the source's recorded
 * lookups belong to that request alone. A DiagnosticLog collects whatever the sink receives. The
 * fallback order these cases pin down is: the exact key, then the key plus .html, then
 * key/index.html, and finally /index.html.
 */
#include "pagestore/resolve.hpp"

#include <gtest/gtest.h>

#include "map_source.hpp"

namespace quor::pagestore {
namespace {

using testing::Diagnostic;
using testing::DiagnosticLog;
using testing::MapSource;

// The root document, compared byte for byte with the body served for any spelling of the root.
constexpr std::string_view kDocument = "<!DOCTYPE html>\n<html lang=\"en\"><head></head></html>";

// Shared fixture with a root document, two assets, a folder index, a page reachable without its
// extension, a plain text file, and a key whose own name is a malformed percent escape. It is
// rebuilt per case so that the lookups list never mixes requests.
MapSource site() {
  return MapSource({{"/index.html", std::string(kDocument)},
                    {"/assets/app.js", "export const answer = 42;\n"},
                    {"/assets/app.css", "body { margin: 0 }\n"},
                    {"/docs/index.html", "<html><body>docs</body></html>"},
                    {"/about.html", "<p>about</p>"},
                    {"/notes.txt", "just text"},
                    {"/%zz", "percent file"}});
}

// The Debug entry expected each time a lookup misses and the next key is tried; `path` is the
// normalized path without its leading slash, e.g. fallback("docs", "docs.html") for a request of
// /docs.
Diagnostic fallback(std::string_view path, std::string_view to) {
  return {DiagnosticLevel::Debug,
          "Asset `" + std::string(path) + "` not found; fallback to " + std::string(to)};
}

// Empty and "/" both map to index.html, a trailing slash is dropped, escapes are decoded, and a
// malformed escape stays literal. A lone %E9 byte becomes the replacement character, and an
// encoded slash turns into a real path separator.
TEST(NormalizeRequestPath, TrailingSlashDecodingAndLeadingSlash) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "index.html"},
      {"/", "index.html"},
      {"//", ""},  // emptiness is judged before the leading slash goes
      {"/index.html", "index.html"},
      {"/docs/", "docs"},
      {"/%69ndex.html", "index.html"},
      {"/%zz", "%zz"},
      {"/%", "%"},
      {"/%E9", "\xEF\xBF\xBD"},
      {"/caf%C3%A9", "caf\xC3\xA9"},
      {"/a%2Fb", "a/b"},
  };
  for (const auto& [request, path] : cases) {
    // Streaming the request names the failing row in the test output.
    EXPECT_EQ(normalizeRequestPath(request), path) << request;
  }
}

TEST(ResolveRequest, RootServesTheDocumentWithoutFallbacks) {
  // Every spelling hits /index.html on its first lookup, including the percent-encoded letter, so
  // no fallback is logged.
  for (const std::string_view root : {"", "/", "/index.html", "/%69ndex.html"}) {
    const MapSource source = site();
    DiagnosticLog log;
    const auto response = resolveRequest(root, source, log.sink());
    ASSERT_TRUE(response) << root;
    EXPECT_EQ(response->key, "/index.html");
    EXPECT_EQ(asText(response->body), kDocument);
    EXPECT_EQ(response->mime, "text/html");
    EXPECT_TRUE(log.entries.empty()) << root;
  }
}

// Each row: the request, the key served, and the fallbacks announced on the way.
TEST(ResolveRequest, FallbackChainIsAnnouncedInOrder) {
  // /docs and /docs/ normalize to the same path and so announce the same two misses, while /%zz
  // finds its literal key at once and logs nothing.
  const struct {
    std::string request;
    std::string key;
    std::vector<Diagnostic> diagnostics;
  } cases[] = {
      {"/index", "/index.html", {fallback("index", "index.html")}},
      {"/about", "/about.html", {fallback("about", "about.html")}},
      {"/docs",
       "/docs/index.html",
       {fallback("docs", "docs.html"), fallback("docs", "docs/index.html")}},
      {"/docs/",
       "/docs/index.html",
       {fallback("docs", "docs.html"), fallback("docs", "docs/index.html")}},
      {"/assets/missing.js",
       "/index.html",
       {fallback("assets/missing.js", "assets/missing.js.html"),
        fallback("assets/missing.js", "assets/missing.js/index.html"),
        fallback("assets/missing.js", "index.html")}},
      // Keys are compared exactly: a capital I is another name.
      {"/Index.html",
       "/index.html",
       {fallback("Index.html", "Index.html.html"), fallback("Index.html", "Index.html/index.html"),
        fallback("Index.html", "index.html")}},
      {"/%zz", "/%zz", {}},
  };
  for (const auto& c : cases) {
    const MapSource source = site();
    DiagnosticLog log;
    const auto response = resolveRequest(c.request, source, log.sink());
    ASSERT_TRUE(response) << c.request;
    EXPECT_EQ(response->key, c.key) << c.request;
    EXPECT_EQ(log.entries, c.diagnostics) << c.request;
  }
}

TEST(ResolveRequest, MissingScriptGetsTheDocumentAsHtml) {
  const MapSource source = site();
  // A null sink is accepted; resolution still runs, and the lookups list shows all four keys tried
  // in order.
  const auto response = resolveRequest("/assets/index-XXXX.js", source, nullptr);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->key, "/index.html");
  // The body sniffs as HTML, so the browser refuses it as a module script.
  EXPECT_EQ(response->mime, "text/html");
  EXPECT_EQ(source.lookups,
            (std::vector<std::string>{"/assets/index-XXXX.js", "/assets/index-XXXX.js.html",
                                      "/assets/index-XXXX.js/index.html", "/index.html"}));
}

// The first lookup shows how the path was decoded: malformed escapes are kept as written, and a
// lone %E9 is repaired before lookup, so /%E9.js first tries the repaired name plus .js.
TEST(ResolveRequest, InvalidPercentSequencesAreLookedUpLiterally) {
  const struct {
    std::string request;
    std::string firstKey;
  } cases[] = {
      {"/%zz", "/%zz"},
      {"/%", "/%"},
      {"/%E9", "/\xEF\xBF\xBD"},
      {"/%E9.js", "/\xEF\xBF\xBD.js"},
  };
  for (const auto& c : cases) {
    const MapSource source = site();
    ASSERT_TRUE(resolveRequest(c.request, source, nullptr)) << c.request;
    EXPECT_EQ(source.lookups.front(), c.firstKey) << c.request;
  }
}

TEST(ResolveRequest, NothingFoundFailsWithAnError) {
  // With nothing stored, three Debug fallbacks plus a final Error make four entries, and the last
  // key tried is still /index.html.
  const MapSource empty({});
  DiagnosticLog log;
  EXPECT_FALSE(resolveRequest("/app.js", empty, log.sink()));
  ASSERT_EQ(log.entries.size(), 4u);
  EXPECT_EQ(log.entries.back(), (Diagnostic{DiagnosticLevel::Error, "Asset `app.js` not found"}));
  EXPECT_EQ(empty.lookups.back(), "/index.html");
}

TEST(ResolveRequest, TypeFromBodyThenRequestedExtension) {
  // The body's signature decides first and the extension only when the body says nothing. .svg
  // keys stay image/svg+xml even with an HTML or PNG body, and a body with no signature and no
  // known extension gets application/octet-stream.
  const MapSource source({
      {"/index.html", std::string(kDocument)},
      {"/app.js", "console.log(1)"},
      {"/fake.js", "<!DOCTYPE html><title>x</title>"},
      {"/page.html", "<p>hello</p>"},
      {"/plain.html", "no markup at all"},
      {"/logo.svg", "<html><svg xmlns=\"http://www.w3.org/2000/svg\"/></html>"},
      {"/image.svg", std::string("\x89PNG\r\n\x1a\n....", 12)},
      {"/photo.bin", std::string("\xFF\xD8\xFF\xE0 jfif", 9)},
      {"/font", "wOF2 font data"},
      {"/data.json", "{\"a\":1}"},
      {"/table.csv", "a,b\n1,2\n"},
      {"/blob", "\x01\x02\x03"},
  });
  const std::pair<std::string, std::string> cases[] = {
      {"/app.js", "text/javascript"},
      {"/fake.js", "text/html"},  // a body that begins like HTML wins
      {"/page.html", "text/html"},
      {"/plain.html", "text/html"},    // by the extension
      {"/logo.svg", "image/svg+xml"},  // .svg skips sniffing
      {"/image.svg", "image/svg+xml"},
      {"/photo.bin", "image/jpeg"},
      {"/font", "font/woff2"},
      {"/data.json", "application/json"},
      {"/table.csv", "text/csv"},
      {"/blob", "application/octet-stream"},
      {"/page", "text/html"},         // served page.html; the body decides
      {"/missing.css", "text/html"},  // the document came back
  };
  for (const auto& [request, mime] : cases) {
    const auto response = resolveRequest(request, source, nullptr);
    ASSERT_TRUE(response) << request;
    EXPECT_EQ(response->mime, mime) << request;
  }
}

TEST(ResolveRequest, HtmlIsServedAsUtf8TextAndOtherFilesAsStored) {
  // The length is given explicitly so that the embedded NUL is kept.
  const std::string binary("\xE9\x00\xFF", 3);
  const MapSource source({{"/index.html", "<p>caf\xE9</p>"},
                          {"/ok.html", "<p>caf\xC3\xA9</p>"},
                          {"/raw.bin", binary}});
  // The HTML body is decoded lossily, so the stray Latin-1 byte becomes the replacement character
  // while valid UTF-8 in ok.html passes through unchanged.
  EXPECT_EQ(asText(resolveRequest("/", source, nullptr)->body), "<p>caf\xEF\xBF\xBD</p>");
  EXPECT_EQ(asText(resolveRequest("/ok.html", source, nullptr)->body), "<p>caf\xC3\xA9</p>");
  // A non-HTML body comes back byte for byte, invalid bytes and NUL included.
  EXPECT_EQ(asText(resolveRequest("/raw.bin", source, nullptr)->body), binary);
}

}  // namespace
}  // namespace quor::pagestore
