/*
 * Answers the help and version options with text on standard output and ends the process before
 * anything else is started. One function only builds the answer, so it can be called without side
 * effects; the other prints it and exits, or returns when there is none.
 */
#include "shell/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "i18n.h"

namespace shell {

std::optional<std::string> command_line_answer(std::span<const char* const> args,
                                               const std::string& program,
                                               const std::string& version) {
  // The first known option wins and unknown ones are passed over: "--version --help" gives the
  // version, "-- --help" gives no answer.
  for (const char* arg : args) {
    const std::string_view option(arg);
    if (option == "--") break;
    if (option == "--help" || option == "-h") {
      return formatted(_("Usage: %s [--help] [--version]\n"
                         "Shows the current weather of a city you choose.\n"
                         "\n"
                         "  -h, --help   show this help and exit\n"
                         "  --version    show the version and exit\n"),
                       program.c_str());
    }
    if (option == "--version") return program + " " + version + "\n";
  }
  return std::nullopt;
}

void answer_command_line(std::span<const char* const> args, const std::string& program,
                         const std::string& version) {
  init_translation();
  const auto answer = command_line_answer(args, program, version);
  if (!answer) return;
  std::fputs(answer->c_str(), stdout);
  // Flushed here so that a failed write, such as to a full disk, shows as exit status 1.
  std::exit(std::fflush(stdout) == 0 ? 0 : 1);
}

}  // namespace shell
