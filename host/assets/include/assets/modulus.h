#pragma once

#include <cstdint>

namespace assets {

// x % d for a divisor fixed in advance, by two multiplications instead of a division (Lemire,
// Kaser and Kurz, "Faster remainder by direct computation", 2019): exact for every 32-bit x and
// d. A division costs a lookup in a constant table more than the rest of the arithmetic.
class Modulus {
 public:
  constexpr Modulus() noexcept = default;
  constexpr explicit Modulus(std::uint32_t d) noexcept
      : d_(d), m_(d == 0 ? 0 : ~std::uint64_t{0} / d + 1) {}

  constexpr std::uint32_t divisor() const noexcept { return d_; }

  // Not for a divisor of 0.
  constexpr std::uint32_t of(std::uint32_t x) const noexcept {
    const std::uint64_t fraction = m_ * x;  // x / d in 64-bit fixed point, its fractional part
    return static_cast<std::uint32_t>((static_cast<unsigned __int128>(fraction) * d_) >> 64);
  }

 private:
  std::uint32_t d_ = 0;
  std::uint64_t m_ = 0;
};

}  // namespace assets
