/*
 * Runs a table of argument lists through command_line_answer and checks what comes back: no text,
 * the usage text or the version line. The helper sorts the returned text into one of these three
 * kinds, which is compared with the row's expected kind.
 */
#include "shell/command_line.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

enum class Answer { None, Usage, Version };

// The version text must match whole, newline included, but usage only by its first line; other
// text records a failure here and still returns Usage.
Answer kind(const std::optional<std::string>& text) {
  if (!text) return Answer::None;
  if (*text == "vintrel 1.2.3\n") return Answer::Version;
  EXPECT_TRUE(text->starts_with("Usage: vintrel [--help] [--version]\n")) << *text;
  return Answer::Usage;
}

// Only the two options answer; the first of them wins, and "--" ends the options, as every
// other argument is still left alone.
TEST(CommandLine, AnswersHelpAndVersionAndIgnoresEverythingElse) {
  struct Case {
    std::vector<const char*> args;
    Answer answer;
  };
  const Case cases[] = {
      {{}, Answer::None},
      {{"Oslo", "--verbose", "-v", "--versions", "--help=1"}, Answer::None},
      {{"--help"}, Answer::Usage},
      {{"-h"}, Answer::Usage},
      {{"--version"}, Answer::Version},
      {{"whatever", "--version", "--help"}, Answer::Version},
      {{"--help", "--version"}, Answer::Usage},
      {{"--", "--help"}, Answer::None},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* arg : c.args) shown += std::string(arg) + " ";
    EXPECT_EQ(kind(shell::command_line_answer(c.args, "vintrel", "1.2.3")), c.answer) << shown;
  }
}

}  // namespace
