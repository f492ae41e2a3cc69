/*
 * Checks and repairs UTF-8 in one forward pass. Both public functions step through the bytes with
 * sequence_length: the check stops at the first ill-formed sequence, while the repair writes one
 * U+FFFD for it and skips its subpart, at least one byte, so the loop moves on.
 */
#include "base/utf8.h"

#include <cstdint>

namespace base {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at `pos`, or 0 when it is ill-formed; in that
// case `subpart` is the length of the maximal subpart to replace (at least 1).
std::size_t sequence_length(std::string_view s, std::size_t pos, std::size_t& subpart) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t lead = byte(pos);
  subpart = 1;
  if (lead < 0x80) return 1;
  std::size_t need = 0;
  std::uint8_t lo = 0x80;
  std::uint8_t hi = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    // Only the second byte has a narrower range: E0 and F0 raise its lower bound to shut out
    // overlong forms, ED lowers the upper one to shut out surrogates, and F4 to stay within
    // U+10FFFF.
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k <= need; ++k) {
    if (pos + k >= s.size()) return 0;
    const std::uint8_t b = byte(pos + k);
    if (b < lo || b > hi) return 0;
    lo = 0x80;
    hi = 0xBF;
    // Counts the bytes accepted so far: E2 82 41 fails at its third byte with subpart 2, so one
    // U+FFFD replaces E2 82 and 41 is read afresh.
    subpart = k + 1;
  }
  return need + 1;
}

}  // namespace

std::string to_valid_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t subpart = 1;
    const std::size_t n = sequence_length(bytes, pos, subpart);
    if (n == 0) {
      out += kReplacement;
      pos += subpart;
    } else {
      out.append(bytes.substr(pos, n));
      pos += n;
    }
  }
  return out;
}

bool is_valid_utf8(std::string_view bytes) noexcept {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t subpart = 1;
    const std::size_t n = sequence_length(bytes, pos, subpart);
    if (n == 0) return false;
    pos += n;
  }
  return true;
}

}  // namespace base
