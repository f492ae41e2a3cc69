#include "assets/decode.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>

#include <brotli/decode.h>

namespace assets {

namespace {

// The decoder's own allocations (its ring buffer and code tables) for one decode, from a buffer
// on the caller's stack; what does not fit comes from the heap. For the smallest assets the
// allocator's work cost as much as the decoding itself.
class Arena {
 public:
  static void* allocate(void* opaque, std::size_t size) noexcept {
    auto& arena = *static_cast<Arena*>(opaque);
    constexpr std::size_t kAlign = alignof(std::max_align_t);
    const std::size_t rounded = (size + kAlign - 1) / kAlign * kAlign;
    if (rounded <= arena.bytes_.size() - arena.used_) {
      void* p = arena.bytes_.data() + arena.used_;
      arena.used_ += rounded;
      return p;
    }
    return std::malloc(size);
  }
  static void release(void* opaque, void* p) noexcept {
    const auto& bytes = static_cast<Arena*>(opaque)->bytes_;
    const auto* at = static_cast<const std::byte*>(p);
    if (at >= bytes.data() && at < bytes.data() + bytes.size()) return;  // freed with the arena
    std::free(p);
  }

 private:
  alignas(std::max_align_t) std::array<std::byte, 48 * 1024> bytes_;
  std::size_t used_ = 0;
};

struct DestroyDecoder {
  void operator()(BrotliDecoderState* s) const noexcept { BrotliDecoderDestroyInstance(s); }
};

}  // namespace

// The same decode as BrotliDecoderDecompress (one pass, trailing input ignored), with the
// decoder's allocations from an arena.
bool decode_into(const Asset& asset, std::span<std::uint8_t> out) noexcept {
  if (out.size() != asset.plain_size || asset.stream.empty()) return false;
  Arena arena;
  const std::unique_ptr<BrotliDecoderState, DestroyDecoder> decoder(
      BrotliDecoderCreateInstance(&Arena::allocate, &Arena::release, &arena));
  if (!decoder) return false;
  std::uint8_t none = 0;  // libbrotli wants a buffer even for an empty file
  std::size_t available_in = asset.stream.size();
  const std::uint8_t* next_in = asset.stream.data();
  std::size_t available_out = out.size();
  std::uint8_t* next_out = out.empty() ? &none : out.data();
  const BrotliDecoderResult result = BrotliDecoderDecompressStream(
      decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
  return result == BROTLI_DECODER_RESULT_SUCCESS && available_out == 0;
}

std::optional<std::vector<std::uint8_t>> decode(const Asset& asset) {
  std::vector<std::uint8_t> plain(asset.plain_size);
  if (!decode_into(asset, plain)) return std::nullopt;
  return plain;
}

std::optional<std::vector<std::uint8_t>> load(const PerfectHashTable<Asset>& table,
                                              std::string_view key) {
  const Asset* asset = table.find(key);
  if (asset == nullptr) return std::nullopt;
  return decode(*asset);
}

}  // namespace assets
