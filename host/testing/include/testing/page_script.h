#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/result.h"

namespace testing {

// One script the shell hands to a page, read back.
struct PageScript {
  enum class Kind {
    Reply,         // calls the callback, or warns when the page no longer has it
    Callback,      // calls the callback if the page still has it (event listeners)
    ConsoleError,  // console.error with a text
  };
  Kind kind = Kind::Reply;
  std::uint64_t id = 0;     // the callback's id; 0 for a console error
  nlohmann::json value;     // what the callback or console.error receives
  bool parse_form = false;  // the value travelled as JSON.parse('…')
};

// Reads a script in one of the three forms and checks what a page needs to run it: a decimal
// id, an argument free of raw line terminators that is plain JSON or, for objects and arrays
// longer than the plain limit, JSON.parse over a correctly escaped single-quoted string, and
// the warning that names the id. The error says what deviates. Needs no test framework.
base::Result<PageScript> read_page_script(std::string_view script);

}  // namespace testing
