#include "rules/weather_key.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using rules::KeyProblem;

TEST(WeatherKeyTest, HoldsTextToTheServicesKeyShape) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  const struct {
    std::string text;
    std::optional<KeyProblem> problem;
  } cases[] = {
      {key, std::nullopt},
      {"", KeyProblem::Empty},
      {key.substr(1), KeyProblem::TooShort},
      {key + "0", KeyProblem::TooLong},
      {"0123456789ABCDEF0123456789abcdef", KeyProblem::Uppercase},
      // Characters outside the digits come first, whatever the length.
      {"0123456789abcdeg0123456789abcdef", KeyProblem::NotHexadecimal},
      {" " + key, KeyProblem::NotHexadecimal},
      {key + "\n", KeyProblem::NotHexadecimal},
      {"g", KeyProblem::NotHexadecimal},
      {std::string("0123456789abcdef\0"
                   "123456789abcdef",
                   32),
       KeyProblem::NotHexadecimal},
      {"\xc3\xa4" + key.substr(2), KeyProblem::NotHexadecimal},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rules::weather_key_problem(c.text), c.problem) << '"' << c.text << '"';
  }
}

}  // namespace
