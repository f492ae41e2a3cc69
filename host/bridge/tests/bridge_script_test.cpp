/*
 * Runs the bridge's page scripts in Node.js and checks what they leave on the page and which texts
 * reach the message channel. page() joins a stub browser, the bridge script, a stub channel that
 * collects into `posted`, the channel script and the test's own lines; run() executes the result
 * and parses what it prints as JSON. A test program therefore has to print exactly one JSON value.
 * When run() comes back empty the test is skipped instead of failing.
 */
#include "bridge/bridge_script.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/reply_reader.h"

namespace bridge {
namespace {

using nlohmann::json;

// A page as far as the bridge scripts see it: the page's script runs where BRIDGE stands and
// the channel's script after it (in the app it runs in a world of its own, where the message
// channel is).
std::string page(std::string_view after) {
  // The built-ins are saved first because tests replace them later and still need working ones to
  // report with. `before` is taken after the stubs and `added` before `webkit` is set, so their
  // difference holds just the globals that bridge_script() defined.
  std::string program = R"js(
const stringify = JSON.stringify;
const NativeMap = Map;
const NativeCustomEvent = CustomEvent;
const window = globalThis;
const posted = [];
globalThis.location = { href: "vintrel://localhost/index.html" };
globalThis.document = new EventTarget();
const before = new Set(Object.getOwnPropertyNames(globalThis));
)js";
  program += bridge_script();
  program += R"js(
const added = Object.getOwnPropertyNames(globalThis).filter((n) => !before.has(n));
globalThis.webkit = { messageHandlers: { ipc: { postMessage: (text) => posted.push(text) } } };
)js";
  // Runs after `webkit` is set, since that stub is where its texts end up. The __initialized
  // notice is already in `posted` when the test's own lines start.
  program += bridge_channel_script();
  program += "\n";
  program += after;
  return program;
}

// Empty when run_node gives no output. Printed text that is not JSON makes json::parse throw,
// which fails the test.
std::optional<json> run(const std::string& program) {
  const auto output = testing::run_node(program);
  if (!output) return std::nullopt;
  return json::parse(*output);
}

TEST(BridgeScript, DefinesAFrozenReadOnlyFunctionAndNothingElse) {
  // Assigning to or deleting a read-only property throws in strict code and does nothing in sloppy
  // code. The catches cover the first case, and comparing with the descriptor's value decides the
  // outcome in both.
  const auto result = run(page(R"js(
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
  // The inner braces make `added` a one-element array, so one more global from the script would
  // break the equality. Object.prototype has to stay unfrozen because the page's own code shares
  // it.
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
  // The replacements happen after both scripts have loaded, so the call passes only if they kept
  // their own references to the built-ins. The Maps are built with NativeMap, as the global Map is
  // a dummy by then.
  const auto result = run(page(R"js(
JSON.stringify = () => "replaced by the page";
globalThis.Map = function () {};
globalThis.CustomEvent = function () {};
EventTarget.prototype.dispatchEvent = () => true;
window.__SHELL_IPC__({
  cmd: "user", callback: 1, error: 2,
  m: new NativeMap([["a", 1], ["b", new NativeMap([["c", [2, new NativeMap()]]])]]),
  list: [new NativeMap([["d", null]])], skipped: undefined,
});
process.stdout.write(stringify(posted));
)js"));
  if (!result) GTEST_SKIP() << "Node.js is not installed";
  ASSERT_EQ(result->size(), 2u);
  // Compared as parsed JSON, so the notice's key order is free. The user's message below is
  // compared as text, which also pins its key order, the missing `skipped` and the empty Map
  // written as {}.
  EXPECT_EQ(json::parse((*result)[0].get<std::string>()),
            json::parse(R"({"cmd":"__initialized","callback":0,"error":0,
                            "url":"vintrel://localhost/index.html"})"));
  EXPECT_EQ(
      (*result)[1].get<std::string>(),
      R"({"cmd":"user","callback":1,"error":2,"m":{"a":1,"b":{"c":[2,{}]}},"list":[{"d":null}]})");
}

// Messages without a Map skip the replacer; wherever a Map hides, the text is still the one the
// replacer writes.
TEST(BridgeScript, MapsAreFoundWhereverTheyHide) {
  // `reference` uses the replacer for each message and gives the expected text. The toJSON case
  // yields its Map only during serialisation, so looking through the message's properties
  // beforehand cannot find it. Clearing `posted` also drops the notice, which leaves the message
  // at index 0. A mismatch returns the text itself, so the failure shows it.
  const auto result = run(page(R"js(
const reference = (m) => stringify(m, (k, v) => v instanceof NativeMap ? Object.fromEntries(v) : v);
const deep = (n) => n === 0 ? new NativeMap([["z", 1]]) : { n: deep(n - 1) };
class Box { constructor() { this.m = new NativeMap([["a", 1]]); } }
const bare = Object.create(null);
bare.m = new NativeMap([["b", 2]]);
const cases = [
  { s: "text", n: 1.5, t: true, z: null, list: [1, "2", [3, { four: 4 }]], o: { p: { q: "r" } } },
  { deep: deep(9) },
  { list: [[[[[[new NativeMap([["y", 2]])]]]]]] },
  { box: new Box() },
  { bare },
  { later: { toJSON: () => new NativeMap([["c", 3]]) } },
  { date: new Date(0), skipped: undefined, f: () => 1 },
];
const same = cases.map((m) => {
  posted.length = 0;
  window.__SHELL_IPC__(m);
  return posted[0] === reference(m) ? true : posted[0];
});
process.stdout.write(stringify(same));
)js"));
  if (!result) GTEST_SKIP() << "Node.js is not installed";
  EXPECT_EQ(*result, json(std::vector<bool>(7, true)));
}

TEST(BridgeScript, OnlyTextsCrossToTheChannelAndTheNoticeGoesOnce) {
  // The first event has the right name but an object as detail, the second a text under another
  // name. Neither may be posted, which leaves the notice and the real call.
  const auto result = run(page(std::string("const EVENT = \"") + kBridgeEvent + "\";\n" + R"js(
document.dispatchEvent(new NativeCustomEvent(EVENT, { detail: { cmd: "x" } }));
document.dispatchEvent(new NativeCustomEvent("other", { detail: "not for the host" }));
window.__SHELL_IPC__({ cmd: "user", callback: 3, error: 4 });
process.stdout.write(stringify(posted));
)js"));
  if (!result) GTEST_SKIP() << "Node.js is not installed";
  EXPECT_EQ(
      *result,
      json(
          {R"({"cmd":"__initialized","callback":0,"error":0,"url":"vintrel://localhost/index.html"})",
           R"({"cmd":"user","callback":3,"error":4})"}));
}

}  // namespace
}  // namespace bridge
