/*
 * Packs a file into one Brotli stream at the highest quality and largest standard window, throwing
 * on failure.
 */
#include "asset_gen/compress.h"

#include <brotli/encode.h>

#include <stdexcept>

namespace asset_gen {

std::vector<std::uint8_t> compress(std::span<const std::uint8_t> plain) {
  std::size_t size = BrotliEncoderMaxCompressedSize(plain.size());
  // Brotli reports 0 when the bound would overflow.
  if (size == 0) throw std::runtime_error("file too large to compress");
  std::vector<std::uint8_t> stream(size);
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC,
                             plain.size(), plain.data(), &size, stream.data())) {
    throw std::runtime_error("Brotli compression failed");
  }
  // `size` went in as the capacity and came back as the length written.
  stream.resize(size);
  return stream;
}

}  // namespace asset_gen
