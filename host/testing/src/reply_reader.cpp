/*
 * Connects the script reader and Node.js to GoogleTest. Script readers go through read_as, which
 * turns an error or a wrong kind into a test failure plus an empty result. run_node writes the
 * program to a scratch directory, runs it through a shell pipe and collects what it prints.
 */
#include "testing/reply_reader.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "testing/scratch.h"

namespace testing {
namespace {

// ADD_FAILURE does not stop the test, so callers must check the result before using it. `form`
// only words the message.
std::optional<PageScript> read_as(std::string_view script, PageScript::Kind kind,
                                  std::string_view form) {
  auto read = read_page_script(script);
  if (!read) {
    ADD_FAILURE() << read.error().message << ": " << script.substr(0, 300);
    return std::nullopt;
  }
  if (read->kind != kind) {
    ADD_FAILURE() << "not " << form << ": " << script.substr(0, 300);
    return std::nullopt;
  }
  return std::move(*read);
}

}  // namespace

std::optional<PageScript> read_reply(std::string_view script) {
  return read_as(script, PageScript::Kind::Reply, "a reply script");
}

std::optional<PageScript> read_callback(std::string_view script) {
  return read_as(script, PageScript::Kind::Callback, "an event callback script");
}

std::optional<std::string> run_node(const std::string& program) {
  const std::string node = VINTREL_NODE;
  if (node.empty()) return std::nullopt;
  // Declared before the pipe, so it is destroyed after it and the program file outlives the
  // process that reads it.
  const ScratchDir dir;
  const auto file = dir.path() / "program.js";
  // The temporary stream is closed at the end of this statement, so the program is fully written
  // before Node.js starts.
  std::ofstream(file, std::ios::binary) << program;

  const std::string command = "'" + node + "' '" + file.string() + "'";
  // Closes the pipe if an exception, such as one from append, leaves the function early.
  struct Close {
    void operator()(FILE* f) const noexcept { pclose(f); }
  };
  std::unique_ptr<FILE, Close> pipe(popen(command.c_str(), "r"));
  if (!pipe) {
    ADD_FAILURE() << "cannot start " << node;
    return std::nullopt;
  }
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    output.append(buffer, n);
  }
  // release() gives up ownership first, so the pipe is not closed twice. A nonzero status fails
  // the test, yet the output is still returned.
  EXPECT_EQ(pclose(pipe.release()), 0) << "the program failed; its output: " << output;
  return output;
}

}  // namespace testing
