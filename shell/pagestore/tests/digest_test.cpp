/*
 * Tests one-shot and incremental SHA-256, Base64 encoding and the quoted script-hash form against
 * fixed expected outputs. A local helper renders digests as lowercase hex for comparison.
 */
#include "pagestore/digest.hpp"

#include <gtest/gtest.h>

#include <string>

#include "pagestore/bytes.hpp"

namespace quor::pagestore {
namespace {

// Each byte becomes two characters, high nibble first, so 0xab gives "ab" and a 32-byte digest
// gives 64 characters.
std::string hex(const Sha256Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const auto b : digest) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

TEST(Sha256, KnownVectors) {
  const struct {
    std::string message;
    std::string digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      // 55, 56 and 64 bytes: the padding boundaries
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
  };
  for (const auto& c : cases) {
    // Several messages are long runs of 'a', so the streamed size identifies which case failed.
    EXPECT_EQ(hex(sha256(toBytes(c.message))), c.digest) << c.message.size() << " bytes";
  }
}

TEST(Sha256, IncrementalMillionA) {
  Sha256 hasher;
  const Bytes chunk(997, 'a');  // odd size: updates straddle block boundaries
  std::size_t left = 1'000'000;
  // 1,000,000 bytes in 997-byte chunks is 1003 full updates (999,991 bytes) and a final update of
  // 9 bytes.
  while (left > 0) {
    const std::size_t n = std::min(left, chunk.size());
    hasher.update(std::span(chunk).first(n));
    left -= n;
  }
  EXPECT_EQ(hex(hasher.finish()),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Base64, Rfc4648Vectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe", "//4="},
  };
  // Inputs of length 1, 2 and 3 mod 3 end in two, one and no '=' respectively. The two high bytes
  // exercise the '/' symbol.
  for (const auto& [input, expected] : cases) EXPECT_EQ(base64(toBytes(input)), expected);
}

TEST(ScriptHash, SourceExpressionForm) {
  // The expected form is a single-quoted "sha256-" plus the Base64 digest; empty input still
  // yields a full hash.
  EXPECT_EQ(scriptHash(toBytes("abc")), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  EXPECT_EQ(scriptHash({}), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
}

}  // namespace
}  // namespace quor::pagestore
