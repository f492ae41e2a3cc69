#include "shell/bridge_script.h"

#include <string>

#include <gtest/gtest.h>

#include "reply_reader.h"

namespace shell {
namespace {

using nlohmann::json;

// A page as far as the bridge script sees it; the script runs where BRIDGE stands, with the
// message channel there from the start or only once the document has loaded.
std::string page(bool channel_at_start, std::string_view after) {
  std::string program = R"js(
const stringify = JSON.stringify;
const NativeMap = Map;
const window = globalThis;
const posted = [];
const loaded = [];
const channel = { messageHandlers: { ipc: { postMessage: (text) => posted.push(text) } } };
globalThis.location = { href: "vintrel://localhost/index.html" };
globalThis.document = { addEventListener: (type, fn) => loaded.push([type, fn]) };
if (CHANNEL_AT_START) globalThis.webkit = channel;
const before = new Set(Object.getOwnPropertyNames(globalThis));
)js";
  program.replace(program.find("CHANNEL_AT_START"), 16, channel_at_start ? "true" : "false");
  program += bridge_script();
  program +=
      "\nconst added = Object.getOwnPropertyNames(globalThis).filter((n) => !before.has(n));\n";
  program += after;
  return program;
}

std::optional<json> run(const std::string& program) {
  const auto output = testing::run_node(program);
  if (!output) return std::nullopt;
  return json::parse(*output);
}

TEST(BridgeScript, DefinesAFrozenReadOnlyFunctionAndNothingElse) {
  const auto result = run(page(true, R"js(
const d = Object.getOwnPropertyDescriptor(window, "__SHELL_IPC__");
let replaced = true;
try { window.__SHELL_IPC__ = null; } catch (e) {}
try { delete window.__SHELL_IPC__; } catch (e) {}
replaced = window.__SHELL_IPC__ !== d.value;
process.stdout.write(stringify({
  added, replaced, writable: d.writable, enumerable: d.enumerable, configurable: d.configurable,
  type: typeof d.value, frozen: Object.isFrozen(d.value),
  prototypeFrozen: Object.isFrozen(Object.prototype),
}));
)js"));
  if (!result) GTEST_SKIP() << "Node.js is not installed";
  EXPECT_EQ(*result, json({{"added", {"__SHELL_IPC__"}},
                           {"replaced", false},
                           {"writable", false},
                           {"enumerable", false},
                           {"configurable", false},
                           {"type", "function"},
                           {"frozen", true},
                           {"prototypeFrozen", false}}));
}

TEST(BridgeScript, PostsMessagesWithMapsAsObjectsDespiteThePageReplacingBuiltins) {
  const auto result = run(page(true, R"js(
JSON.stringify = () => "replaced by the page";
globalThis.Map = function () {};
window.__SHELL_IPC__({
  cmd: "user", callback: 1, error: 2,
  m: new NativeMap([["a", 1], ["b", new NativeMap([["c", [2, new NativeMap()]]])]]),
  list: [new NativeMap([["d", null]])], skipped: undefined,
});
process.stdout.write(stringify(posted));
)js"));
  if (!result) GTEST_SKIP() << "Node.js is not installed";
  ASSERT_EQ(result->size(), 2u);
  EXPECT_EQ(json::parse((*result)[0].get<std::string>()),
            json::parse(R"({"cmd":"__initialized","callback":0,"error":0,
                            "url":"vintrel://localhost/index.html"})"));
  EXPECT_EQ(
      (*result)[1].get<std::string>(),
      R"({"cmd":"user","callback":1,"error":2,"m":{"a":1,"b":{"c":[2,{}]}},"list":[{"d":null}]})");
}

TEST(BridgeScript, LoadNoticeWaitsForTheDocumentWhenTheChannelIsLate) {
  const auto result = run(page(false, R"js(
const early = posted.length;
globalThis.webkit = channel;
for (const [type, fn] of loaded) if (type === "DOMContentLoaded") fn();
process.stdout.write(stringify({ early, types: loaded.map(([t]) => t), posted }));
)js"));
  if (!result) GTEST_SKIP() << "Node.js is not installed";
  EXPECT_EQ((*result)["early"], 0);
  EXPECT_EQ((*result)["types"], json({"DOMContentLoaded"}));
  ASSERT_EQ((*result)["posted"].size(), 1u);
  EXPECT_EQ(json::parse((*result)["posted"][0].get<std::string>())["cmd"], "__initialized");
}

}  // namespace
}  // namespace shell
