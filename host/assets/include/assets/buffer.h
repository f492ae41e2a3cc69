#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace assets {

// The bytes of one answer. Unlike a vector it is not zero-filled first: the decoder writes
// every byte, and for the fonts (stored almost uncompressed) the fill cost as much as the decode.
class Buffer {
 public:
  Buffer() = default;
  explicit Buffer(std::size_t size)
      : data_(std::make_unique_for_overwrite<std::uint8_t[]>(size)), size_(size) {}

  std::uint8_t* data() noexcept { return data_.get(); }
  const std::uint8_t* data() const noexcept { return data_.get(); }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const std::uint8_t* begin() const noexcept { return data_.get(); }
  const std::uint8_t* end() const noexcept { return data_.get() + size_; }
  std::span<std::uint8_t> span() noexcept { return {data_.get(), size_}; }
  operator std::span<const std::uint8_t>() const noexcept { return {data_.get(), size_}; }

  // Hands the bytes over (to GLib, say); the buffer is empty afterwards.
  std::unique_ptr<std::uint8_t[]> release() noexcept {
    size_ = 0;
    return std::move(data_);
  }

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::size_t size_ = 0;
};

}  // namespace assets
