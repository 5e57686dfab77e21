/*
 * Tests signature sniffing across image, font, archive, media and HTML openings, including HTML
 * after leading bytes and whitespace and in uppercase. It also covers bodies for which sniffing
 * must find nothing, and the extension table with its case and last-segment rules.
 */
#include "pagestore/mime.hpp"

#include <gtest/gtest.h>

#include "pagestore/bytes.hpp"

namespace quor::pagestore {
namespace {

TEST(SniffMime, KnownSignatures) {
  using namespace std::string_literals;
  // Each body is only a few bytes long, since sniffing needs only the leading signature.
  const std::pair<std::string, std::string> cases[] = {
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, "image/png"},
      {"\xFF\xD8\xFF\xDB"s, "image/jpeg"},
      {"GIF89a\x01\x00"s, "image/gif"},
      {"RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
      {"\0\0\1\0\1\0\x10\x10"s, "image/vnd.microsoft.icon"},
      {"%PDF-1.7\n"s, "application/pdf"},
      {"wOFF\0\1\0\0"s, "font/woff"},
      {"wOF2\0\1\0\0"s, "font/woff2"},
      {"\0\1\0\0\0\x10"s, "font/ttf"},
      {"OTTO\0\x0a"s, "font/otf"},
      {"PK\x03\x04\x14\0"s, "application/zip"},
      {"\x1f\x8b\x08\0"s, "application/gzip"},
      {"\0asm\1\0\0\0"s, "application/wasm"},
      {"\0\0\0\x18"
       "ftypmp42"s,
       "video/mp4"},
      {"<!DOCTYPE html>"s, "text/html"},
      {"\xEF\xBB\xBF \n<html lang=en>"s, "text/html"},
      {"<HEAD>"s, "text/html"},
      {"<!-- comment"s, "text/html"},
      {"<p>x"s, "text/html"},
  };
  for (const auto& [body, mime] : cases) {
    const auto sniffed = sniffMime(toBytes(body));
    // ASSERT stops at the first unrecognized body, and the streamed type names the failing case.
    ASSERT_TRUE(sniffed) << mime;
    EXPECT_EQ(*sniffed, mime);
  }
}

TEST(SniffMime, TextThatIsNotAnHtmlOpening) {
  // These are near misses: a longer tag name, a tag that is not an HTML opening, an unterminated
  // tag, an XML declaration, a body too short for its signature, and an empty body.
  for (const std::string_view body :
       {"", "var x = 1;", "<htmlx>", "<pre>", "<p", "body{}", "<?xml version=\"1.0\"?>", "PK"}) {
    EXPECT_FALSE(sniffMime(toBytes(body))) << body;
  }
}

TEST(MimeForExtension, Table) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"index.html", "text/html"},
      {"a/b/app.js", "text/javascript"},
      {"style.css", "text/css"},
      {"t.csv", "text/csv"},
      {"favicon.ico", "image/vnd.microsoft.icon"},
      {"d.json", "application/json"},
      {"d.jsonld", "application/ld+json"},
      {"v.mp4", "video/mp4"},
      {"doc.rtf", "application/rtf"},
      {"logo.svg", "image/svg+xml"},
      {"read.txt", "text/plain"},
      {"APP.JS", "text/javascript"},
      {"archive.tar.gz", "application/octet-stream"},
      {"no-extension", "application/octet-stream"},
      {"dir.js/file", "application/octet-stream"},  // the last segment's extension
      {"font.woff2", "application/octet-stream"},
  };
  // Matching ignores case and looks only at the text after the last dot of the last segment.
  // ".woff2" is not in the table, so woff2 files get their type only from sniffing.
  for (const auto& [path, mime] : cases) EXPECT_EQ(mimeForExtension(path), mime) << path;
}

}  // namespace
}  // namespace quor::pagestore
