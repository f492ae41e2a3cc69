#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace support {

// What a reply or event script hands to the page's callback.
struct Delivery {
  std::uint64_t id = 0;
  nlohmann::json value;
  bool parse_form = false;  // the value travelled as JSON.parse('…')
};

// Reads a reply script back; a script not in the reply form fails the current test.
std::optional<Delivery> read_reply(std::string_view script);
// The same for the scripts that call an event listener.
std::optional<Delivery> read_callback(std::string_view script);

// The JSON a script argument stands for: plain JSON or the parse form, unescaped.
nlohmann::json read_argument(std::string_view argument);

// Runs a JavaScript program with Node.js and returns its standard output, or nothing when
// Node.js is not installed.
std::optional<std::string> run_node(const std::string& program);

}  // namespace support
