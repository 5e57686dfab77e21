/*
 * Declares unique_ptr aliases whose deleters release GLib, GObject and WebKit references, so each
 * handle drops the one reference or allocation it adopted. retain is the only helper here that
 * adds a reference; the other handles adopt a reference or allocation the caller already owns.
 */
#pragma once

// Owning handles for GLib/GObject/WebKit references.

#include <glib-object.h>
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <memory>

namespace quor::shell::gtk {

struct GObjectUnref {
  // Serves as the deleter for any GObject type, since g_object_unref takes an untyped pointer.
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Takes a new reference on an object someone else owns.
template <typename T>
GObjectPtr<T> retain(T* object) {
  // The cast restores T because g_object_ref returns an untyped pointer.
  return GObjectPtr<T>(static_cast<T*>(g_object_ref(object)));
}

struct GFreeDeleter {
  // For memory the caller must release with g_free, such as the string returned by
  // jsc_value_to_string.
  void operator()(gpointer memory) const { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

struct GErrorDeleter {
  void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;

struct GBytesUnref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

struct GVariantUnref {
  void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
using GVariantPtr = std::unique_ptr<GVariant, GVariantUnref>;

struct UserScriptUnref {
  void operator()(WebKitUserScript* script) const { webkit_user_script_unref(script); }
};
using UserScriptPtr = std::unique_ptr<WebKitUserScript, UserScriptUnref>;

struct ReplyUnref {
  // Script message replies carry their own reference count, released with
  // webkit_script_message_reply_unref rather than g_object_unref.
  void operator()(WebKitScriptMessageReply* reply) const {
    webkit_script_message_reply_unref(reply);
  }
};
using ReplyPtr = std::unique_ptr<WebKitScriptMessageReply, ReplyUnref>;

struct ApplicationInfoUnref {
  void operator()(WebKitApplicationInfo* info) const { webkit_application_info_unref(info); }
};
using ApplicationInfoPtr = std::unique_ptr<WebKitApplicationInfo, ApplicationInfoUnref>;

}  // namespace quor::shell::gtk
