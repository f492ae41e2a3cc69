/*
 * Reads and writes semantic version text, and gives the shell's own version from the build facts.
 * Parsing cuts the text from the back: the build part, then the pre-release, then the three
 * numbers. Each piece is checked as it is cut, and a refusal quotes the whole text. Writing joins
 * the pieces in reading order, so a parsed version gives back the text it came from.
 */
#include "bridge/package.h"

#include <charconv>
#include <optional>

#include "base/build_facts.h"

namespace bridge {
namespace {

bool is_digits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A numeric part: digits without a leading zero, within 64 bits.
std::optional<std::uint64_t> number(std::string_view s) {
  // "0" passes, "01" does not.
  if (!is_digits(s) || (s.size() > 1 && s.front() == '0')) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // `from_chars` reports a value too large for 64 bits through `ec`, so 18446744073709551616 is
  // refused, not wrapped.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Dot-separated non-empty identifiers; in a pre-release, numeric ones have no leading zero.
bool valid_identifiers(std::string_view s, bool pre_release) {
  while (true) {
    const auto dot = s.find('.');
    const std::string_view part = s.substr(0, dot);
    // An empty part covers empty text as well as a leading, doubled or trailing dot, as in "rc.".
    if (part.empty() ||
        part.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ-") != std::string_view::npos) {
      return false;
    }
    // "rc.01" is refused in a pre-release but allowed in a build; "0a1" passes in both, since it
    // is not all digits.
    if (pre_release && is_digits(part) && part.size() > 1 && part.front() == '0') return false;
    if (dot == std::string_view::npos) return true;
    s.remove_prefix(dot + 1);
  }
}

base::Error not_a_version(std::string_view text) {
  return {"not a semantic version: " + std::string(text)};
}

}  // namespace

base::Result<Version> Version::parse(std::string_view text) {
  const std::string_view whole = text;
  Version version;
  // The build is cut off first because it may contain '-': "1.0.0+a-b" has no pre-release.
  if (const auto plus = text.find('+'); plus != std::string_view::npos) {
    version.build = text.substr(plus + 1);
    if (!valid_identifiers(version.build, false)) return not_a_version(whole);
    text = text.substr(0, plus);
  }
  // The first '-' divides, and later ones belong to the pre-release: "1.0.0-a-b" gives "a-b".
  if (const auto dash = text.find('-'); dash != std::string_view::npos) {
    version.pre = text.substr(dash + 1);
    if (!valid_identifiers(version.pre, true)) return not_a_version(whole);
    text = text.substr(0, dash);
  }
  std::uint64_t* const parts[] = {&version.major, &version.minor, &version.patch};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto dot = text.find('.');
    if ((i < 2) == (dot == std::string_view::npos)) return not_a_version(whole);
    const auto value = number(text.substr(0, dot));
    if (!value) return not_a_version(whole);
    *parts[i] = *value;
    text = i < 2 ? text.substr(dot + 1) : std::string_view();
  }
  return version;
}

// An empty `pre` or `build` means there is none, so its sign is left out too; `parse` refuses a
// sign with nothing after it.
std::string Version::to_string() const {
  std::string text =
      std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
  if (!pre.empty()) text += '-' + pre;
  if (!build.empty()) text += '+' + build;
  return text;
}

std::string_view shell_version() {
  return base::kVersion;
}

}  // namespace bridge
