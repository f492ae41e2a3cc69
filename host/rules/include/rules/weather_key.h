#pragma once

#include <optional>
#include <string_view>

namespace rules {

// Where a person gets a key of their own for the weather service.
inline constexpr std::string_view kWeatherKeyPage = "https://home.openweathermap.org/api_keys";
inline constexpr std::size_t kWeatherKeyLength = 32;

// Why a text is not a weather service key. The service's keys are 32 lowercase hexadecimal
// characters, the same rule the page build holds a built-in key to.
enum class KeyProblem { Empty, TooShort, TooLong, Uppercase, NotHexadecimal };

// The first thing wrong with `text` as a key, or nothing when it is one.
std::optional<KeyProblem> weather_key_problem(std::string_view text);

}  // namespace rules
