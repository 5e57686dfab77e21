/*
 * Builds the document-start script that defines window.quorShell.invoke and forwards certain link
 * clicks. invoke serializes the token, command and arguments into a JSON string posted to the quor
 * handler. An ArrayBuffer or typed view is sent as bytes with null args, and a failed reply
 * becomes a rejection with a string reason. Clicks on links meant for a new window, or made with
 * Control or Shift, are sent through open_url. This only happens when the link leads to another
 * origin with an http, https, mailto or tel scheme.
 */
#include <string>

#include "platform/gtk/gtk_parts.hpp"

namespace quor::shell::gtk {
namespace {

// Built-ins are captured at document start so that later page code cannot
// redirect the bridge.
constexpr std::string_view kScript = R"js((() => {
  'use strict';
  const handlers = window.webkit && window.webkit.messageHandlers;
  const handler = handlers && handlers.quor;
  if (!handler) return;
  const token = '@TOKEN@';
  const post = handler.postMessage;
  const apply = Reflect.apply;
  const stringify = JSON.stringify;
  const isView = ArrayBuffer.isView;
  const ArrayBufferType = ArrayBuffer;
  const ElementType = Element;
  const URLType = URL;
  const then = Promise.prototype.then;
  const rejected = (reason) => Promise.reject(reason);
  const messageOf = (error) =>
    error !== null && typeof error === 'object' && typeof error.message === 'string'
      ? error.message
      : String(error);

  function invoke(command, args = {}) {
    const bytes = args instanceof ArrayBufferType || isView(args);
    let message;
    try {
      message = stringify({ token, cmd: String(command), args: bytes ? null : args, bytes });
    } catch (error) {
      return rejected(messageOf(error));
    }
    const pending = apply(post, handler, [message]);
    return apply(then, pending, [undefined, (error) => { throw messageOf(error); }]);
  }

  Object.defineProperty(window, 'quorShell', {
    value: Object.freeze({ invoke }),
    writable: false,
    enumerable: false,
    configurable: false,
  });

  // Links meant for a new window (or clicked with Control or Shift) that lead
  // to another origin open in the system's default application.
  const external = ['http:', 'https:', 'mailto:', 'tel:'];
  const text = (value) => (typeof value === 'string' ? value : value && value.animVal);
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.composedPath().find(
      (node) => node instanceof ElementType && (node.localName === 'a' || node.localName === 'area'));
    if (!link) return;
    const href = text(link.href);
    const target = text(link.target);
    if (!href || !(target === '_blank' || event.ctrlKey || event.shiftKey)) return;
    let url;
    try {
      url = new URLType(href, document.baseURI);
    } catch {
      return;
    }
    const sameOrigin = url.protocol === window.location.protocol && url.host === window.location.host;
    if (sameOrigin || !external.includes(url.protocol)) return;
    event.preventDefault();
    invoke('open_url', { url: url.href }).catch(() => {});
  });
})();
)js";

}  // namespace

// The token lands inside a single-quoted JavaScript literal, so it must contain no quote,
// backslash or line break; randomToken's hex output meets this.
std::string bridgeScript(std::string_view token) {
  std::string script(kScript);
  const std::string_view placeholder = "@TOKEN@";
  // The template holds the placeholder exactly once, so find succeeds and only that occurrence is
  // replaced.
  script.replace(script.find(placeholder), placeholder.size(), token);
  return script;
}

}  // namespace quor::shell::gtk
