#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/result.h"

namespace bridge {

// Names the built-in module a message is for; only the shell's own scripts send it.
inline constexpr std::string_view kModuleField = "__shellModule";

// One message posted by the page, as the host reads it.
struct CallMessage {
  std::string cmd;
  std::uint64_t callback = 0;
  std::uint64_t error = 0;
  std::optional<std::string> module;
  nlohmann::json args = nlohmann::json::object();  // every other field
};

// The two callbacks of a call, one for its answer and one for its refusal.
struct CallIds {
  std::uint64_t callback = 0;
  std::uint64_t error = 0;
};

// What is wrong with a message, and its callbacks when they could still be read from it: a
// message the host cannot take is still refused to the page that way.
struct InvalidCall {
  std::string message;
  std::optional<CallIds> ids;
};

// The longest message the host reads. Each message is parsed whole on the main thread, so this
// bounds how long one holds the window up; no call the app makes comes near it.
inline constexpr std::size_t kLargestCallMessage = std::size_t{16} << 20;

// The message read from `text`, or what is wrong with it. A text longer than
// kLargestCallMessage is refused unread, its ids taken from its head.
base::Result<CallMessage, InvalidCall> parse_call_message(std::string_view text);

// A callback id: a JSON number holding an integer from 0 to 2^64 - 1.
std::optional<std::uint64_t> callback_id(const nlohmann::json& value);

}  // namespace bridge
