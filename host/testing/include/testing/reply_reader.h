#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "testing/page_script.h"

namespace testing {

// Reads a reply script back (read_page_script); a script that deviates, or is not a reply,
// fails the current test.
std::optional<PageScript> read_reply(std::string_view script);
// The same for the scripts that call an event listener.
std::optional<PageScript> read_callback(std::string_view script);

// Runs a JavaScript program with Node.js and returns its standard output, or nothing when
// Node.js is not installed.
std::optional<std::string> run_node(const std::string& program);

}  // namespace testing
