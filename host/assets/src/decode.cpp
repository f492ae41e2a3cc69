#include "assets/decode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <brotli/decode.h>

#include "assets/copy_distance.h"

namespace assets {

namespace {

// The decoder's own allocations (its ring buffer and code tables) for one decode, from a buffer
// on the caller's stack; what does not fit comes from the heap. For the smallest assets the
// allocator's work cost as much as the decoding itself. The ring buffer, which everything is
// copied through, is placed away from the stream and the answer (see copy_distance.h). Only
// it: placing the code tables too made the compressed assets 1-3 % slower.
class Arena {
 public:
  Arena(const std::uint8_t* stream, const std::uint8_t* out) noexcept
      : stream_(reinterpret_cast<std::uintptr_t>(stream)),
        out_(reinterpret_cast<std::uintptr_t>(out)) {}

  static void* allocate(void* opaque, std::size_t size) noexcept {
    auto& arena = *static_cast<Arena*>(opaque);
    const auto base = reinterpret_cast<std::uintptr_t>(arena.bytes_.data());
    const std::uintptr_t at = arena.place(base + arena.used_, size);
    if (at + size <= base + arena.bytes_.size()) {
      arena.used_ = round_up(at + size) - base;
      return arena.bytes_.data() + (at - base);
    }
    // A heap block keeps, in front of itself, the address that malloc gave.
    void* raw = std::malloc(kHeader + size + (is_ring_buffer(size) ? kPageSize : 0));
    if (raw == nullptr) return nullptr;
    const std::uintptr_t block = arena.place(reinterpret_cast<std::uintptr_t>(raw) + kHeader, size);
    std::memcpy(reinterpret_cast<void*>(block - kHeader), &raw, sizeof raw);
    return reinterpret_cast<void*>(block);
  }
  static void release(void* opaque, void* p) noexcept {
    const auto& bytes = static_cast<Arena*>(opaque)->bytes_;
    const auto* at = static_cast<const std::byte*>(p);
    if (p == nullptr || (at >= bytes.data() && at < bytes.data() + bytes.size())) return;
    void* raw;
    std::memcpy(&raw, at - kHeader, sizeof raw);
    std::free(raw);
  }

 private:
  static constexpr std::size_t kAlign = alignof(std::max_align_t);
  static constexpr std::size_t kHeader = 16;  // keeps heap blocks aligned as malloc's are
  static_assert(kAlign <= 16 && kHeader >= sizeof(void*));

  static std::uintptr_t round_up(std::uintptr_t p) noexcept {
    return (p + 15) & ~std::uintptr_t{15};
  }
  // libbrotli sizes its ring buffer as a power of two of at least 1 KiB plus a write-ahead
  // slack of 42 bytes; none of its code tables has that form. Should that change, the ring
  // buffer is merely left where it falls.
  static bool is_ring_buffer(std::size_t size) noexcept {
    const std::size_t whole = size & ~std::size_t{63};
    return whole >= 1024 && (whole & (whole - 1)) == 0;
  }
  std::uintptr_t place(std::uintptr_t at, std::size_t size) const noexcept {
    return is_ring_buffer(size) ? place_block(at, stream_, out_) : at;
  }

  std::uintptr_t stream_;
  std::uintptr_t out_;
  // Holds the decoder's state, tables and ring buffer for every asset of up to 32 KB (the
  // fonts of this size are stored uncompressed: their copies are most of their decoding).
  alignas(kAlign) std::array<std::byte, 64 * 1024> bytes_;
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
  Arena arena(asset.stream.data(), out.data());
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
