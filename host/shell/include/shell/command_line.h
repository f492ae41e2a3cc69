#pragma once

#include <optional>
#include <span>
#include <string>

namespace shell {

// What the program prints for its command line instead of starting, when asked: the usage for
// --help (or -h), the program's name and version for --version; the first of them counts, and
// nothing after "--". Every other argument is ignored. Texts in the running locale's language.
std::optional<std::string> command_line_answer(std::span<const char* const> args,
                                               const std::string& program,
                                               const std::string& version);

// Prints the answer to the command line, if it asks for one, on standard output and ends the
// process with status 0, before any display is opened. `args` leaves out the program's own name.
void answer_command_line(std::span<const char* const> args, const std::string& program,
                         const std::string& version);

}  // namespace shell
