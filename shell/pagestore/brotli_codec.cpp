/*
 * Wraps Brotli's streaming encoder and decoder into calls that turn one whole buffer into another.
 * Both loop over a 64 KiB stack chunk: the library advances the input pointer and count, and each
 * call's output is appended to the result. The unique_ptr aliases free the library state on every
 * return or throw. Compression throws on failure, while decompression returns nothing.
 */
#include "pagestore/brotli_codec.hpp"

#include <algorithm>
#include <stdexcept>

namespace quor::pagestore {

Bytes brotliCompress(std::span<const std::uint8_t> data, BrotliSettings settings) {
  BrotliEncoder encoder(BrotliEncoderCreateInstance(nullptr, nullptr, nullptr));
  if (!encoder) throw std::runtime_error("cannot create a Brotli encoder");
  // All parameters are set before the first compress call; the size hint lets the encoder size its
  // work to the input.
  if (!BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_QUALITY,
                                 static_cast<std::uint32_t>(settings.quality)) ||
      !BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_LGWIN,
                                 static_cast<std::uint32_t>(settings.lgwin)) ||
      !BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_SIZE_HINT,
                                 static_cast<std::uint32_t>(data.size()))) {
    throw std::runtime_error("cannot configure the Brotli encoder");
  }
  Bytes out;
  std::size_t availableIn = data.size();
  const std::uint8_t* nextIn = data.data();
  std::uint8_t chunk[1 << 16];
  for (;;) {
    std::size_t availableOut = sizeof chunk;
    std::uint8_t* nextOut = chunk;
    // FINISH is passed on every call because all input is present from the start. The encoder
    // drains it and writes the stream end over as many calls as the output needs.
    if (!BrotliEncoderCompressStream(encoder.get(), BROTLI_OPERATION_FINISH, &availableIn, &nextIn,
                                     &availableOut, &nextOut, nullptr)) {
      throw std::runtime_error("Brotli compression failed");
    }
    // nextOut - chunk is the number of bytes this call wrote, which may be zero.
    out.insert(out.end(), chunk, nextOut);
    // The loop ends only when the encoder reports the stream complete, not when the input is used
    // up.
    if (BrotliEncoderIsFinished(encoder.get())) break;
  }
  return out;
}

std::optional<Bytes> brotliDecompress(std::span<const std::uint8_t> data, std::size_t sizeHint,
                                      std::size_t limit) {
  BrotliDecoder decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;
  Bytes out;
  // The reservation is capped at the limit, so a large hint cannot force a large allocation.
  out.reserve(std::min(sizeHint, limit));
  std::size_t availableIn = data.size();
  const std::uint8_t* nextIn = data.data();
  std::uint8_t chunk[1 << 16];
  for (;;) {
    std::size_t availableOut = sizeof chunk;
    std::uint8_t* nextOut = chunk;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
    out.insert(out.end(), chunk, nextOut);
    // The limit is checked after each chunk, so at most limit plus 64 KiB is held before giving
    // up.
    if (out.size() > limit) return std::nullopt;
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Success with input left over means bytes follow the stream's end.
        if (availableIn != 0) return std::nullopt;  // trailing garbage
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        // The chunk was full and has already been appended, so the next call can refill it.
        continue;
      // All input was supplied at once, so a request for more means the stream is truncated.
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:  // truncated: all input was given
      case BROTLI_DECODER_RESULT_ERROR:
        return std::nullopt;
    }
  }
}

}  // namespace quor::pagestore
