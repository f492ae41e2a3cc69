#include "testing/reply_reader.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "testing/scratch.h"

namespace support {
namespace {

constexpr std::string_view kParseOpen = "JSON.parse('";
constexpr std::string_view kParseClose = "')";

std::string head_of(std::string_view id) {
  const std::string property = "window[\"_" + std::string(id) + "\"]";
  return "\n    if (" + property + ") {\n      " + property + "(";
}

// The argument between the call's head and `suffix(id)`, with the id read from the script.
template <typename Suffix>
std::optional<Delivery> read(std::string_view script, Suffix suffix) {
  constexpr std::string_view kStart = "\n    if (window[\"_";
  if (!script.starts_with(kStart)) {
    ADD_FAILURE() << "not a callback script: " << script.substr(0, 200);
    return std::nullopt;
  }
  const std::string_view digits =
      script.substr(kStart.size(), script.find('"', kStart.size()) - kStart.size());
  Delivery delivery;
  delivery.id = std::stoull(std::string(digits));
  const std::string head = head_of(digits);
  const std::string tail = suffix(digits);
  if (!script.starts_with(head) || !script.ends_with(tail) ||
      script.size() < head.size() + tail.size()) {
    ADD_FAILURE() << "not in the callback form: " << script.substr(0, 300);
    return std::nullopt;
  }
  const std::string_view argument =
      script.substr(head.size(), script.size() - head.size() - tail.size());
  delivery.parse_form = argument.starts_with(kParseOpen);
  delivery.value = read_argument(argument);
  return delivery;
}

}  // namespace

nlohmann::json read_argument(std::string_view argument) {
  if (!argument.starts_with(kParseOpen)) return nlohmann::json::parse(argument);
  EXPECT_TRUE(argument.ends_with(kParseClose)) << argument.substr(0, 200);
  const std::string_view quoted =
      argument.substr(kParseOpen.size(), argument.size() - kParseOpen.size() - kParseClose.size());
  std::string json;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\') {
      ++i;
      EXPECT_TRUE(i < quoted.size() && (quoted[i] == '\\' || quoted[i] == '\''))
          << "unexpected escape at " << i;
    } else {
      EXPECT_NE(quoted[i], '\'') << "unescaped apostrophe at " << i;
    }
    if (i < quoted.size()) json += quoted[i];
  }
  return nlohmann::json::parse(json);
}

std::optional<Delivery> read_reply(std::string_view script) {
  return read(script, [](std::string_view id) {
    return ")\n    } else {\n      console.warn(\"[vintrel] Couldn't find callback id " +
           std::string(id) +
           " in window. This happens when the page is reloaded while the host is still "
           "running an asynchronous operation.\")\n    }";
  });
}

std::optional<Delivery> read_callback(std::string_view script) {
  return read(script, [](std::string_view) { return std::string(")\n    }"); });
}

std::optional<std::string> run_node(const std::string& program) {
  const std::string node = VINTREL_NODE;
  if (node.empty()) return std::nullopt;
  const ScratchDir dir;
  const auto file = dir.path() / "program.js";
  std::ofstream(file, std::ios::binary) << program;

  const std::string command = "'" + node + "' '" + file.string() + "'";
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
  EXPECT_EQ(pclose(pipe.release()), 0) << "the program failed; its output: " << output;
  return output;
}

}  // namespace support
