/*
 * Tests the compiled store against the page folder it was packed from: decompression, sorting,
 * exact-key lookup, fresh buffers, script hashes and types through the resolver. A hand-built
 * table checks that corrupt entries are not served, and Brotli round trips and damaged streams are
 * tested directly.
 */
#include "pagestore/page_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "pagestore/brotli_codec.hpp"
#include "pagestore/digest.hpp"
#include "pagestore/resolve.hpp"

namespace quor::pagestore {
namespace {

namespace fs = std::filesystem;

// The page folder the store was packed from, read back: key -> bytes.
std::map<std::string, Bytes> pageFolder() {
  std::map<std::string, Bytes> files;
  const fs::path root(QUOR_PAGE_DIST_DIR);
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    if (!item.is_regular_file()) continue;
    std::ifstream in(item.path(), std::ios::binary);
    // generic_string uses '/' separators, so these keys have the same "/" + relative-path form as
    // the store keys.
    files["/" + item.path().lexically_relative(root).generic_string()] =
        Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return files;
}

// Returns the first key in the store's sorted entries that has both the prefix and the suffix, or
// an empty string that the caller's ASSERT catches.
std::string keyEndingWith(const PageStore& store, std::string_view prefix,
                          std::string_view suffix) {
  for (const auto& entry : store.entries()) {
    if (entry.key.starts_with(prefix) && entry.key.ends_with(suffix)) return std::string(entry.key);
  }
  return {};
}

TEST(CompiledStore, EveryEntryDecompressesToThePageFolder) {
  const PageStore store;
  const auto folder = pageFolder();
  ASSERT_FALSE(folder.empty());
  std::map<std::string, Bytes> iterated;
  for (auto [key, bytes] : store.iterate()) {
    ASSERT_TRUE(bytes) << key;
    iterated.emplace(key, std::move(*bytes));
  }
  // Map equality checks that the store and the folder have the same key set and the same bytes
  // under each key.
  EXPECT_EQ(iterated, folder);
  for (const auto& [key, bytes] : folder) {
    const auto got = store.get(key);
    ASSERT_TRUE(got) << key;
    EXPECT_EQ(*got, bytes) << key;
  }
}

TEST(CompiledStore, EntriesAreSortedAndCompressed) {
  const PageStore store;
  const auto entries = store.entries();
  ASSERT_GE(entries.size(), 3u);
  // Strictly increasing keys prove that the entries are sorted and hold no duplicates.
  for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_LT(entries[i - 1].key, entries[i].key);
  for (const auto& entry : entries) {
    // Only scripts and HTML are required to shrink; other files may not compress.
    if (entry.key.ends_with(".js") || entry.key.ends_with(".html")) {
      EXPECT_LT(entry.data.size(), entry.servedSize) << entry.key;
    }
  }
}

TEST(CompiledStore, KeysMatchExactly) {
  const PageStore store;
  EXPECT_TRUE(store.get("/index.html"));
  using namespace std::string_view_literals;
  for (const std::string_view key :
       {"index.html"sv, "/Index.html"sv, "/index.html/"sv, "//index.html"sv, "/index.htm"sv, "/"sv,
        ""sv, "/index.html\0"sv}) {
    EXPECT_FALSE(store.get(key)) << key;
  }
}

TEST(CompiledStore, EveryGetIsAFreshBuffer) {
  const PageStore store;
  auto first = store.get("/index.html");
  ASSERT_TRUE(first && !first->empty());
  const Bytes original = *first;
  (*first)[0] ^= 0xFF;
  EXPECT_EQ(*store.get("/index.html"), original);
}

TEST(CompiledStore, ScriptHashesCoverEveryScript) {
  const PageStore store;
  std::vector<std::string> expected;
  // pageFolder() iterates in key order, so the store's script hashes must follow the key order of
  // the .js files.
  for (const auto& [key, bytes] : pageFolder()) {
    if (key.ends_with(".js")) expected.push_back(scriptHash(bytes));
  }
  const PageHashes hashes = store.hashes("/index.html");
  EXPECT_EQ(hashes.scriptHashes, expected);
  EXPECT_TRUE(hashes.inlineScriptHashes.empty());  // no content-security policy
}

TEST(CompiledStore, ServesThePageWithItsTypes) {
  const PageStore store;
  const std::string script = keyEndingWith(store, "/assets/index-", ".js");
  const std::string style = keyEndingWith(store, "/assets/index-", ".css");
  const std::string font = keyEndingWith(store, "/fonts/", ".woff2");
  ASSERT_FALSE(script.empty());
  ASSERT_FALSE(style.empty());
  ASSERT_FALSE(font.empty());
  // "" and "/" resolve to index.html. The font case relies on sniffing, because the extension
  // table has no woff2 entry.
  const std::pair<std::string, std::string> cases[] = {
      {"", "text/html"},
      {"/", "text/html"},
      {script, "text/javascript"},
      {style, "text/css"},
      {font, "font/woff2"},
      {"/vendor/x3dom.css", "text/css"},
      {"/vendor/jquery-3.3.1.min.js", "text/javascript"},
  };
  for (const auto& [request, mime] : cases) {
    const auto response = resolveRequest(request, store, nullptr);
    ASSERT_TRUE(response) << request;
    EXPECT_EQ(response->mime, mime) << request;
    // Apart from the root requests, each request must be served under its own key, with no
    // fallback.
    if (!request.empty() && request != "/") {
      EXPECT_EQ(response->key, request);
    }
  }
}

// A hand-made table: a good entry, a corrupt stream, and one whose size lies.
TEST(PageStoreTable, CorruptEntriesAreNotServed) {
  const Bytes good = brotliCompress(toBytes("hello"));
  const Bytes garbage = toBytes("definitely not brotli");
  // "/bad" is not a Brotli stream, and "/short" records 4 bytes for a stream that decodes to 5.
  const StoredEntry entries[] = {
      {"/bad", garbage, 5},
      {"/good", good, 5},
      {"/short", good, 4},
  };
  // Build a one-probe slot table for these keys.
  std::vector<std::uint16_t> slots;
  std::uint64_t seed = 0;
  // Tries seeds from 0 upward until all three keys land in distinct slots of 8, giving the
  // one-probe property that find() relies on.
  for (;; ++seed) {
    slots.assign(8, 0);
    bool clash = false;
    for (std::size_t i = 0; i < std::size(entries) && !clash; ++i) {
      auto& slot = slots[keyHash(entries[i].key, seed) & 7];
      clash = slot != 0;
      slot = static_cast<std::uint16_t>(i + 1);
    }
    if (!clash) break;
  }
  // No script hashes are given, so hashes() returns an empty list.
  const StoredTable table{entries, {}, slots, seed};
  const PageStore store(table);
  EXPECT_EQ(store.get("/good"), toBytes("hello"));
  EXPECT_FALSE(store.get("/bad"));
  EXPECT_FALSE(store.get("/short"));
  EXPECT_FALSE(store.get("/missing"));
  EXPECT_TRUE(store.hashes("/index.html").scriptHashes.empty());
}

TEST(BrotliCodec, RoundTripAndDamagedStreams) {
  Bytes data;
  // Taking the low byte of (i * 7919) >> 3 gives varied but compressible data; for i = 1 that is
  // 989, which stores as 221.
  for (int i = 0; i < 200000; ++i) data.push_back(static_cast<std::uint8_t>((i * 7919) >> 3));
  const Bytes packed = brotliCompress(data);
  EXPECT_EQ(brotliDecompress(packed), data);
  // Empty input round-trips to empty output.
  EXPECT_EQ(brotliDecompress(brotliCompress({})), Bytes{});
  Bytes truncated(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
  // A stream cut in half is incomplete, and a byte after a complete stream is rejected as well.
  EXPECT_FALSE(brotliDecompress(truncated));
  Bytes trailing = packed;
  trailing.push_back(0);
  EXPECT_FALSE(brotliDecompress(trailing));
  EXPECT_FALSE(brotliDecompress(packed, 0, data.size() - 1));  // over the limit
}

}  // namespace
}  // namespace quor::pagestore
