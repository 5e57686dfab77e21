/*
 * Chooses a response's Content-Type from the body's first bytes and the requested path. sniffMime
 * tries RIFF forms first, then the signature table in order, then HTML openings. mimeForExtension
 * maps the path's extension through a small table, and responseMime prefers a sniffed type,
 * falling back to the extension. All lookups read constant tables.
 */
#include "pagestore/mime.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace quor::pagestore {
namespace {

// A format is recognised when `magic` appears exactly at `offset` bytes into the body.
struct Signature {
  std::size_t offset;
  std::string_view magic;
  std::string_view mime;
};

using namespace std::string_view_literals;

// Magic numbers of the common binary formats, checked in order.
constexpr std::array kSignatures = {
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"},
    Signature{0, "\xFF\xD8\xFF"sv, "image/jpeg"},
    Signature{0, "GIF87a"sv, "image/gif"},
    Signature{0, "GIF89a"sv, "image/gif"},
    Signature{0, "BM"sv, "image/bmp"},
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
    Signature{0, "%PDF-"sv, "application/pdf"},
    Signature{0, "wOFF"sv, "font/woff"},
    Signature{0, "wOF2"sv, "font/woff2"},
    Signature{0, "\x00\x01\x00\x00"sv, "font/ttf"},
    Signature{0, "OTTO"sv, "font/otf"},
    Signature{0, "PK\x03\x04"sv, "application/zip"},
    Signature{0, "\x1F\x8B\x08"sv, "application/gzip"},
    Signature{0, "BZh"sv, "application/x-bzip2"},
    Signature{0,
              "\xFD"
              "7zXZ\x00"sv,
              "application/x-xz"},
    Signature{0, "7z\xBC\xAF\x27\x1C"sv, "application/x-7z-compressed"},
    Signature{0, "\x28\xB5\x2F\xFD"sv, "application/zstd"},
    Signature{0,
              "\x00"
              "asm"sv,
              "application/wasm"},
    Signature{0, "OggS"sv, "audio/ogg"},
    Signature{0, "fLaC"sv, "audio/x-flac"},
    Signature{0, "ID3"sv, "audio/mpeg"},
    Signature{0, "\x1A\x45\xDF\xA3"sv, "video/webm"},
    Signature{4, "ftypavif"sv, "image/avif"},
    Signature{4, "ftypheic"sv, "image/heif"},
    Signature{4, "ftypqt"sv, "video/quicktime"},
    Signature{4, "ftyp"sv, "video/mp4"},
};

bool startsWith(std::span<const std::uint8_t> body, std::size_t offset, std::string_view magic) {
  // The whole signature must fit in the body, so a body too short for it never matches.
  if (body.size() < offset + magic.size()) return false;
  for (std::size_t i = 0; i < magic.size(); ++i) {
    if (body[offset + i] != static_cast<std::uint8_t>(magic[i])) return false;
  }
  return true;
}

// RIFF containers name their form at offset 8.
std::optional<std::string_view> sniffRiff(std::span<const std::uint8_t> body) {
  // Only the three forms listed are recognised; any other RIFF body falls through to the table,
  // which has no RIFF entry.
  if (!startsWith(body, 0, "RIFF")) return std::nullopt;
  if (startsWith(body, 8, "WEBP")) return "image/webp";
  if (startsWith(body, 8, "WAVE")) return "audio/wav";
  if (startsWith(body, 8, "AVI ")) return "video/x-msvideo";
  return std::nullopt;
}

char lower(std::uint8_t c) {
  // Changes ASCII letters only; bytes from 0x80 on pass through unchanged.
  return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
}

// The HTML openings a browser's sniffer recognises, each followed by a space or '>'.
bool looksLikeHtml(std::span<const std::uint8_t> body) {
  static constexpr std::array<std::string_view, 17> kOpenings = {"<!doctype html",
                                                                 "<html",
                                                                 "<head",
                                                                 "<script",
                                                                 "<iframe",
                                                                 "<h1",
                                                                 "<div",
                                                                 "<font",
                                                                 "<table",
                                                                 "<a",
                                                                 "<style",
                                                                 "<title",
                                                                 "<b",
                                                                 "<body",
                                                                 "<br",
                                                                 "<p",
                                                                 "<!--"};
  std::size_t i = 0;
  // A UTF-8 byte order mark before the markup is skipped.
  if (startsWith(body, 0, "\xEF\xBB\xBF")) i = 3;
  // Leading space, tab, LF, CR and form feed are skipped.
  while (i < body.size() && (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' ||
                             body[i] == '\r' || body[i] == '\f')) {
    ++i;
  }
  for (const std::string_view opening : kOpenings) {
    // One byte must follow the opening, so "<p" at the very end of the body does not count.
    if (body.size() < i + opening.size() + 1) continue;
    bool match = true;
    for (std::size_t k = 0; k < opening.size() && match; ++k) {
      // Compared case-insensitively: "<HTML>" matches "<html".
      match = lower(body[i + k]) == opening[k];
    }
    if (!match) continue;
    const std::uint8_t next = body[i + opening.size()];
    // "<!--" needs no following byte; the others need a space or '>'. So "<body>" fails "<b"
    // because 'o' follows, then matches "<body"; a tab or newline after the opening does not
    // count.
    if (opening == "<!--" || next == ' ' || next == '>') return true;
  }
  return false;
}

std::string lowerExtension(std::string_view path) {
  // The extension is taken from the last segment only, so "/a.b/c" has none and "/x.tar.GZ" gives
  // "gz".
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  // A name without a dot, like "/Makefile", gets an empty extension, which matches no row.
  if (dot == std::string_view::npos) return {};
  std::string ext(name.substr(dot + 1));
  for (char& c : ext) c = lower(static_cast<std::uint8_t>(c));
  return ext;
}

}  // namespace

std::optional<std::string_view> sniffMime(std::span<const std::uint8_t> body) {
  if (auto riff = sniffRiff(body)) return riff;
  // The first match wins, so ftypavif, ftypheic and ftypqt must stay before the bare ftyp entry,
  // which would otherwise label them all video/mp4.
  for (const Signature& signature : kSignatures) {
    if (startsWith(body, signature.offset, signature.magic)) return signature.mime;
  }
  // HTML is tried last, after every binary signature.
  if (looksLikeHtml(body)) return "text/html";
  return std::nullopt;
}

std::string_view mimeForExtension(std::string_view path) {
  struct ByExtension {
    std::string_view ext;
    std::string_view mime;
  };
  static constexpr std::array<ByExtension, 11> kTable = {{
      {"html", "text/html"},
      {"js", "text/javascript"},
      {"css", "text/css"},
      {"csv", "text/csv"},
      {"ico", "image/vnd.microsoft.icon"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"mp4", "video/mp4"},
      {"rtf", "application/rtf"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain"},
  }};
  const std::string ext = lowerExtension(path);
  for (const ByExtension& row : kTable) {
    if (row.ext == ext) return row.mime;
  }
  // Unknown and missing extensions both get the generic binary type.
  return "application/octet-stream";
}

std::string_view responseMime(std::string_view requestedPath, std::span<const std::uint8_t> body) {
  // SVG bodies are not sniffed: an SVG file that starts with "<!--" would otherwise be sent as
  // text/html.
  if (!requestedPath.ends_with(".svg")) {
    const auto sniffed = sniffMime(body);
    // A sniffed type beats the extension: a PNG body at "/a.txt" is sent as image/png.
    if (sniffed && *sniffed != "text/plain") return *sniffed;
  }
  return mimeForExtension(requestedPath);
}

}  // namespace quor::pagestore
