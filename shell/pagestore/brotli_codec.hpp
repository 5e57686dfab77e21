#pragma once

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <memory>
#include <optional>
#include <span>

#include "pagestore/bytes.hpp"

namespace quor::pagestore {

struct BrotliEncoderDeleter {
  void operator()(BrotliEncoderState* state) const { BrotliEncoderDestroyInstance(state); }
};
struct BrotliDecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};
using BrotliEncoder = std::unique_ptr<BrotliEncoderState, BrotliEncoderDeleter>;
using BrotliDecoder = std::unique_ptr<BrotliDecoderState, BrotliDecoderDeleter>;

struct BrotliSettings {
  int quality = 11;
  int lgwin = 22;  // window of 2^22 bytes
};

// Compresses `data` as one Brotli stream; throws std::runtime_error on failure.
Bytes brotliCompress(std::span<const std::uint8_t> data, BrotliSettings settings = {});

// Decompresses a whole Brotli stream into a new buffer. Nothing when the stream
// is corrupt, truncated, followed by extra bytes, or longer than `limit`.
std::optional<Bytes> brotliDecompress(std::span<const std::uint8_t> data, std::size_t sizeHint = 0,
                                      std::size_t limit = std::size_t{1} << 30);

}  // namespace quor::pagestore
