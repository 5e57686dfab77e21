#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quor::pagestore {

// The type a known file signature at the start of `body` announces; nothing
// when no signature matches. Text that begins like an HTML document is "text/html".
std::optional<std::string_view> sniffMime(std::span<const std::uint8_t> body);

// The type for the extension of `path` ("application/octet-stream" when unknown).
std::string_view mimeForExtension(std::string_view path);

// The response type: the sniffed body unless the requested path ends in ".svg",
// else (or when sniffing finds nothing or plain text) the requested path's extension.
std::string_view responseMime(std::string_view requestedPath, std::span<const std::uint8_t> body);

}  // namespace quor::pagestore
