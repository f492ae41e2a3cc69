#include "rules/weather_key.h"

#include <algorithm>

namespace rules {

std::optional<KeyProblem> weather_key_problem(std::string_view text) {
  const auto lower_hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  const auto upper_hex = [](char c) { return c >= 'A' && c <= 'F'; };
  if (text.empty()) return KeyProblem::Empty;
  // A wrong character says more than a wrong length: it is what a person has to change.
  if (!std::ranges::all_of(text, [&](char c) { return lower_hex(c) || upper_hex(c); })) {
    return KeyProblem::NotHexadecimal;
  }
  if (std::ranges::any_of(text, upper_hex)) return KeyProblem::Uppercase;
  if (text.size() < kWeatherKeyLength) return KeyProblem::TooShort;
  if (text.size() > kWeatherKeyLength) return KeyProblem::TooLong;
  return std::nullopt;
}

}  // namespace rules
