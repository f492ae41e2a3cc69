/*
 * Drives a whole Bridge from the page's side: a test posts call messages and reads the scripts
 * that come back for the window. Application calls go to the fixture's handler, "plugin:" commands
 * to an EchoPlugin off the main thread, and calls with `__shellModule` to the built-in modules.
 * Plugin replies return through the GLib main loop, so a test first waits for the plugins and then
 * turns the loop before it looks at the scripts. By default the fixture's calls succeed through
 * callback 1 and are refused through callback 2.
 */
#include "bridge/bridge.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>

#include "bridge/reply_script.h"
#include "testing/reply_reader.h"

namespace bridge {
namespace {

using nlohmann::json;
using testing::read_callback;
using testing::read_reply;

constexpr std::string_view kOrigin = "vintrel://localhost";
constexpr std::string_view kPage = "vintrel://localhost/index.html";

// `extra` goes in as raw JSON before the closing brace and has to bring its own leading comma:
// `,"city":"Oslo"` gives {"cmd":"user","callback":1,"error":2,"city":"Oslo"}. Nothing is escaped
// or checked, which lets tests build broken messages too. The callbacks come before `extra`, so
// they can still be read when `extra` is what is wrong.
std::string message(std::string_view cmd, std::string_view extra = "") {
  return R"({"cmd":")" + std::string(cmd) + R"(","callback":1,"error":2)" + std::string(extra) +
         "}";
}

// Turns the main thread's loop until nothing more is due: the plugins' replies come this way.
void run_main_loop() {
  // FALSE keeps an iteration from blocking, so the loop ends at the first pass that dispatches
  // nothing.
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

// A plugin that answers every call with its command name and arguments, or fails the way
// its name says: "throw" throws, "drop" lets the call go, "wait" waits for `release`.
class EchoPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "echo"; }
  base::Result<void> init(PluginHost& host) override {
    host_ = &host;
    return {};
  }
  void handle(CommandCall call) override {
    // Written on the plugin's thread without a lock. Tests read it after wait_for_plugins() or
    // exit_plugins() has returned, when the command is over.
    threads_.push_back(std::this_thread::get_id());
    if (call.name() == "throw") throw std::runtime_error("the plugin failed");
    // Returning destroys the call unanswered, and that is what makes the bridge refuse it.
    if (call.name() == "drop") return;
    if (call.name() == "wait") {
      std::unique_lock lock(mutex_);
      // The predicate covers a release() that comes before this command has started: the wait then
      // returns at once instead of missing the notification.
      released_.wait(lock, [&] { return is_released_; });
    }
    // Built before the move below, because answer() consumes the call that the name and arguments
    // are read from.
    const json answer = {{"command", call.name()}, {"args", call.args()}};
    std::move(call).answer(answer);
  }
  bool exit() override {
    exited_ = true;
    return true;
  }

  // Called from another thread than the one waiting in handle(), so the flag changes under the
  // mutex that the wait checks it with.
  void release() {
    std::lock_guard lock(mutex_);
    is_released_ = true;
    released_.notify_all();
  }

  // Stays null until init() has run, which lets a test tell whether the bridge initialised this
  // plugin.
  PluginHost* host_ = nullptr;
  bool exited_ = false;
  std::vector<std::thread::id> threads_;  // where each command ran

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool is_released_ = false;
};

class BridgeTest : public ::testing::Test {
 protected:
  // Copy of what the handler was given, kept because the call itself is consumed by its answer.
  struct Handled {
    std::string name;
    json args;
    std::string window;
  };

  BridgeTest() {
    auto plugin = std::make_unique<EchoPlugin>();
    // The raw pointer is taken before ownership moves to the bridge and stays usable as long as
    // bridge_ holds the plugin.
    echo_ = plugin.get();
    EXPECT_TRUE(bridge_.add_plugin(std::move(plugin)));
    EXPECT_TRUE(bridge_.init_plugins("/data/com.example.app"));
  }

  // Posts `text` from window `window` and returns the scripts it produced there.
  std::vector<std::string> post(std::string_view text, std::string_view url = kPage,
                                const std::string& window = "main") {
    // The sink below keeps this reference, and the bridge calls it again when a later emit reaches
    // a listener of the window. A std::map does not move its entries when other windows are added,
    // so the reference lasts as long as pages_.
    auto& scripts = pages_[window];
    const std::size_t before = scripts.size();
    bridge_.on_message(text, window, url, [this, &scripts](std::string script) {
      EXPECT_EQ(std::this_thread::get_id(), main_thread) << "a script left another thread";
      scripts.push_back(std::move(script));
    });
    // The order matters: a plugin queues its reply for the main loop while it runs, so turning the
    // loop before the plugins are done could miss it.
    bridge_.wait_for_plugins();
    run_main_loop();
    // Only what this post added is returned; the window's earlier scripts stay in pages_.
    return {scripts.begin() + static_cast<std::ptrdiff_t>(before), scripts.end()};
  }

  // The one reply a call gets, with whether it went to the success callback.
  std::pair<bool, json> reply(std::string_view text, std::string_view url = kPage) {
    // A missing, extra or unreadable script gives {false, null}. With the first two, the failed
    // size check has already marked the test.
    const auto scripts = post(text, url);
    EXPECT_EQ(scripts.size(), 1u);
    if (scripts.size() != 1) return {};
    const auto read = read_reply(scripts[0]);
    if (!read) return {};
    // message() fixes the callbacks at 1 for success and 2 for error, so any other id means the
    // reply went astray.
    EXPECT_TRUE(read->id == 1 || read->id == 2);
    return {read->id == 1, read->value};
  }

  const std::thread::id main_thread = std::this_thread::get_id();
  std::vector<Handled> handled_;
  std::map<std::string, std::vector<std::string>> pages_;
  EchoPlugin* echo_ = nullptr;
  // Declared last so that it is built after, and destroyed before, the members its handler and
  // sinks write to. The allow list is empty, so no built-in function that needs permission is
  // switched on.
  Bridge bridge_{std::string(kOrigin), AllowList{},
                 PackageInfo{"vintrel", *Version::parse("0.1.0"), "you", "weather"},
                 [this](CommandCall call) {
                   // Recorded before the call can throw or be dropped, so handled_ also counts
                   // calls that fail.
                   handled_.push_back({call.name(), call.args(), call.window()});
                   if (call.name() == "throw") throw std::runtime_error("handler failed");
                   if (call.name() == "drop") return;
                   std::move(call).answer("from the handler");
                 }};
};

TEST_F(BridgeTest, HandsApplicationCallsToTheHandler) {
  EXPECT_EQ(reply(message("user", R"(,"city":"Oslo")")), std::pair(true, json("from the handler")));
  ASSERT_EQ(handled_.size(), 1u);
  EXPECT_EQ(handled_[0].name, "user");
  // The handler gets the message's remaining members; cmd, callback and error are taken out.
  EXPECT_EQ(handled_[0].args, json({{"city", "Oslo"}}));
  EXPECT_EQ(handled_[0].window, "main");
}

TEST_F(BridgeTest, KeepsTheShellsOwnCallsFromTheHandler) {
  // The page's start notice gets no reply, not even an empty one.
  EXPECT_TRUE(post(message("__initialized", R"(,"url":"vintrel://localhost/")")).empty());
  EXPECT_EQ(reply(message("plugin:echo|set", R"(,"key":"k")")),
            std::pair(true, json({{"command", "set"}, {"args", {{"key", "k"}}}})));
  // The command is split at the first bar, so "echo|a|b" is plugin "echo" with command "a|b".
  EXPECT_EQ(reply(message("plugin:echo|a|b")),
            std::pair(true, json({{"command", "a|b"}, {"args", json::object()}})));

  // A missing bar, an empty plugin name and an empty command are malformed, while a well-formed
  // command for an unknown plugin is reported as not found.
  const std::pair<std::string_view, std::string_view> refused[] = {
      {"plugin:nope|x", "plugin nope not found"},
      {"plugin:echo", "malformed plugin command"},
      {"plugin:|x", "malformed plugin command"},
      {"plugin:echo|", "malformed plugin command"},
  };
  for (const auto& [cmd, text] : refused) {
    SCOPED_TRACE(cmd);
    const auto [ok, value] = reply(message(cmd));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(value.get<std::string>().starts_with(text)) << value;
  }
  EXPECT_TRUE(reply(message("getName", R"(,"__shellModule":"app")")).first);
  // Refused or answered, none of these calls may fall through to the application's handler.
  EXPECT_TRUE(handled_.empty());
}

TEST_F(BridgeTest, RefusesPagesOutsideTheOrigin) {
  for (const std::string_view url :
       {"https://evil.example/index.html", "vintrel://localhost.evil/index.html",
        "vintrel://localhostx", "vintrel://local", "", "about:blank"}) {
    SCOPED_TRACE(url);
    for (const auto& text : {message("user"), message("getName", R"(,"__shellModule":"app")"),
                             message("plugin:echo|get")}) {
      const auto [ok, value] = reply(text, url);
      EXPECT_FALSE(ok);
      EXPECT_EQ(value, "no remote-access scope is defined for window `main` and address `" +
                           std::string(url) + "`");
    }
  }
  EXPECT_TRUE(handled_.empty());

  // The origin may be followed by nothing, a slash, a query or a fragment.
  for (const std::string_view url : {"vintrel://localhost", "vintrel://localhost/",
                                     "vintrel://localhost?x=1", "vintrel://localhost#top"}) {
    EXPECT_TRUE(reply(message("user"), url).first) << url;
  }
}

TEST_F(BridgeTest, UnreadableMessageOnlyWritesOneConsoleError) {
  // None of these yields both callbacks: the text is no JSON, `error` is absent or a string, or
  // the bad byte comes before the ids. With nobody to refuse, the console is the only place left
  // to report to.
  for (const std::string_view text :
       {std::string_view("not json"), std::string_view(R"({"cmd":"user","callback":1})"),
        std::string_view(R"({"cmd":"user","callback":1,"error":"2"})"),
        std::string_view("{\"cmd\":\"\xFF\",\"callback\":1,\"error\":2}")}) {
    SCOPED_TRACE(text);
    const auto scripts = post(text);
    ASSERT_EQ(scripts.size(), 1u);
    const std::string_view script = scripts[0];
    ASSERT_TRUE(script.starts_with("console.error(") && script.ends_with(")")) << script;
    // "console.error(" is 14 characters long and the closing bracket one more, so this cuts out
    // exactly the JSON string between them.
    const json error = json::parse(script.substr(14, script.size() - 15));
    EXPECT_FALSE(error.get<std::string>().empty());
  }
  EXPECT_TRUE(handled_.empty());
  // A bad message must not stop the ones after it.
  EXPECT_TRUE(reply(message("user")).first);
}

// Once its callbacks can be read, a message the host cannot take is refused to its page.
TEST_F(BridgeTest, RefusesAnInvalidMessageWhoseCallbacksCanBeRead) {
  const std::string deep(200, '[');
  // The first two are valid JSON with a missing or wrong `cmd`. In the others the fault sits
  // behind the callbacks, so the ids are known by the time it is met.
  const std::pair<std::string, std::string_view> cases[] = {
      {R"({"callback":1,"error":2})", "`cmd` must be a string"},
      {R"({"cmd":7,"callback":1,"error":2})", "`cmd` must be a string"},
      {message("user", R"(,"__shellModule":[])"), "`__shellModule` must be a string"},
      {message("user", R"(,"value":)" + deep), "nested deeper than 128 levels"},
      {message("user", ",\"a\":\"\xFF\"}"), "ill-formed UTF-8"},
      {message("user", R"(,"a":)"), "parse error"},
  };
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    const auto [answered, value] = reply(text);
    EXPECT_FALSE(answered);
    ASSERT_TRUE(value.is_string());
    EXPECT_TRUE(value.get<std::string>().starts_with("invalid call message: ")) << value;
    EXPECT_NE(value.get<std::string>().find(why), std::string::npos) << value;
  }
  EXPECT_TRUE(handled_.empty());
}

// Whatever goes wrong in the handler or a plugin, the page's promise settles: the call is
// refused once, a throw also writes the reason to the console, and later calls are answered.
TEST_F(BridgeTest, EveryCallIsAnsweredOrRefusedOnceWhateverItsHandlerDoes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"throw", "the host failed to handle the call"},
      {"drop", "the call ended without an answer"},
      {"plugin:echo|throw", "the host failed to handle the call"},
      {"plugin:echo|drop", "the call ended without an answer"},
  };
  for (const auto& [cmd, refusal] : cases) {
    SCOPED_TRACE(cmd);
    const auto scripts = post(message(cmd));
    // The refusal comes first and the console error second. A dropped call has no exception to
    // report and gives the refusal alone.
    ASSERT_EQ(scripts.size(), cmd.ends_with("throw") ? 2u : 1u);
    EXPECT_EQ(read_reply(scripts[0])->id, 2u);
    EXPECT_EQ(read_reply(scripts[0])->value, refusal);
    if (scripts.size() == 2) {
      EXPECT_TRUE(scripts[1].starts_with("console.error(") &&
                  scripts[1].find("failed") != std::string::npos)
          << scripts[1];
    }
    // Both routes are tried after each failure, since one that broke the handler or the plugin's
    // thread would leave later promises hanging.
    EXPECT_TRUE(reply(message("user")).first);
    EXPECT_TRUE(reply(message("plugin:echo|get")).first);
  }
}

// What a call's holder runs once the page has its reply: answered, or refused when dropped.
TEST(CommandCall, ThenRunsRightAfterTheReply) {
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    std::vector<std::string> seen;
    {
      CommandCall call("user", nlohmann::json::object(), "main", 1, 2,
                       [&](std::string) { seen.emplace_back("reply"); });
      // then() consumes `call` and hands back a new holder, with neither a reply nor the callback
      // run yet. The emptied `call` must stay silent when it is destroyed, or a second "reply"
      // would show up in `seen`.
      CommandCall held = std::move(call).then([&] { seen.emplace_back("then"); });
      EXPECT_TRUE(seen.empty());
      // When not answered, `held` is refused by its destructor at the end of this block, so `seen`
      // is checked outside it.
      if (answered) std::move(held).answer("ana");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"reply", "then"}));
  }
}

TEST_F(BridgeTest, PluginCommandsRunOffTheMainThreadAndAreAnsweredOnIt) {
  std::vector<std::string> scripts;
  // Calls on_message directly because post() turns the main loop, and this test has to look
  // between the command's end and that turn.
  bridge_.on_message(message("plugin:echo|get"), "main", kPage,
                     [&](std::string script) { scripts.push_back(std::move(script)); });
  bridge_.wait_for_plugins();
  // Run and answered, but the page hears of it only from the main thread's loop.
  ASSERT_EQ(echo_->threads_.size(), 1u);
  EXPECT_NE(echo_->threads_[0], main_thread);
  EXPECT_TRUE(scripts.empty());
  run_main_loop();
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_EQ(read_reply(scripts[0])->id, 1u);
}

TEST_F(BridgeTest, ExitWaitsForThePluginsCommandsUnderWay) {
  std::vector<std::string> scripts;
  bridge_.on_message(message("plugin:echo|wait"), "main", kPage,
                     [&](std::string script) { scripts.push_back(std::move(script)); });
  // The pause gives exit_plugins() time to start while the command is still held. An exit that did
  // not wait would have told the plugin by then, and exited_ would be true. Only release() lets
  // the command, and with it exit_plugins() on the main thread, go on.
  std::jthread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(echo_->exited_);
    echo_->release();
  });
  bridge_.exit_plugins();
  EXPECT_TRUE(echo_->exited_);
  ASSERT_EQ(echo_->threads_.size(), 1u);
}

TEST_F(BridgeTest, BuiltinModulesAnswerOnlyWhatNeedsNoSwitch) {
  struct Case {
    std::string_view module, function;
    bool ok;
    json value;
  };
  // With the empty allow list, app information and the notification queries still answer,
  // permission being reported as not granted. minimize and exit are refused, and an unknown module
  // gets the same wording as a known function that is not allowed.
  const Case cases[] = {
      {"app", "getName", true, "vintrel"},
      {"app", "getVersion", true, "0.1.0"},
      {"app", "getShellVersion", true, std::string(shell_version())},
      {"notification", "isPermissionGranted", true, false},
      {"notification", "requestPermission", true, "denied"},
      {"window", "minimize", false,
       "the built-in function minimize of module window is not allowed"},
      {"app", "exit", false, "the built-in function exit of module app is not allowed"},
      {"fs", "readFile", false, "the built-in function readFile of module fs is not allowed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.module) + "." + std::string(c.function));
    const std::string extra = R"(,"__shellModule":")" + std::string(c.module) + "\"";
    EXPECT_EQ(reply(message(c.function, extra)), std::pair(c.ok, c.value));
  }
}

TEST_F(BridgeTest, EventsReachTheirListenersUntilThePageReloads) {
  // Returns the listener id the page would get, or null if the call did not produce exactly one
  // readable reply. `handler` is the callback that later events go to, a different number from
  // that id.
  const auto listen = [&](const std::string& window, int handler) {
    const auto scripts =
        post(message("listen", R"(,"__shellModule":"event","event":"drop","handler":)" +
                                   std::to_string(handler)),
             kPage, window);
    const auto read = scripts.size() == 1 ? read_reply(scripts[0]) : std::nullopt;
    return read ? read->value : json();
  };
  const json main_id = listen("main", 50);
  const json other_id = listen("other", 60);
  ASSERT_TRUE(main_id.is_number() && other_id.is_number());
  EXPECT_NE(main_id, other_id);

  // Every listening window gets {event, id, payload}; a listener elsewhere, nothing.
  const auto delivered = [&](const std::string& window, std::size_t from) {
    std::vector<json> values;
    for (std::size_t i = from; i < pages_[window].size(); ++i) {
      const auto read = read_callback(pages_[window][i]);
      if (read) values.push_back({{"handler", read->id}, {"value", read->value}});
    }
    return values;
  };
  std::size_t main_from = pages_["main"].size();
  std::size_t other_from = pages_["other"].size();
  // Emitting from the host writes the scripts at once, so `delivered` can look without turning the
  // loop. "other-event" has no listener and must add nothing.
  bridge_.emit("drop", {{"paths", {"/tmp/a"}}});
  bridge_.emit("other-event", 1);
  EXPECT_EQ(delivered("main", main_from),
            std::vector<json>(
                {{{"handler", 50},
                  {"value",
                   {{"event", "drop"}, {"id", main_id}, {"payload", {{"paths", {"/tmp/a"}}}}}}}}));
  EXPECT_EQ(delivered("other", other_from).size(), 1u);

  // A plugin announces through the same listeners, from the main thread's loop; the page can
  // emit too.
  main_from = pages_["main"].size();
  // Unlike bridge_.emit, the plugin's host only queues the event: nothing is delivered until the
  // loop turns.
  echo_->host_->emit("drop", 2);
  EXPECT_TRUE(delivered("main", main_from).empty());
  run_main_loop();
  EXPECT_EQ(delivered("main", main_from).size(), 1u);
  const auto from_page = post(
      message("emit", R"(,"__shellModule":"event","event":"drop","payload":3)"), kPage, "other");
  ASSERT_EQ(from_page.size(), 2u);  // its own listener's delivery, then the reply
  EXPECT_EQ(read_callback(from_page[0])->value["payload"], 3);
  EXPECT_EQ(read_reply(from_page[1])->id, 1u);

  // Reloading "main" forgets its listener; unlisten removes the other one.
  EXPECT_TRUE(post(message("__initialized")).empty());
  // Taken again because the page's own emit also reached "main", and that delivery must not be
  // counted here.
  main_from = pages_["main"].size();
  other_from = pages_["other"].size();
  bridge_.emit("drop", 4);
  EXPECT_TRUE(delivered("main", main_from).empty());
  EXPECT_EQ(delivered("other", other_from).size(), 1u);

  // `eventId` is the id that listen returned, not the callback number 60.
  post(message("unlisten",
               R"(,"__shellModule":"event","event":"drop","eventId":)" + other_id.dump()),
       kPage, "other");
  other_from = pages_["other"].size();
  bridge_.emit("drop", 5);
  EXPECT_TRUE(delivered("other", other_from).empty());

  // Without a `handler` there is no callback to deliver to, so listen is refused.
  EXPECT_FALSE(reply(message("listen", R"(,"__shellModule":"event","event":"drop")")).first);
}

TEST_F(BridgeTest, PluginsGetTheDataDirectoryAndAreToldOfTheExit) {
  ASSERT_NE(echo_->host_, nullptr);
  // init_plugins() ran in the fixture's constructor, so the plugin already holds its host here.
  EXPECT_EQ(echo_->host_->app_data_dir(), "/data/com.example.app");
  EXPECT_FALSE(echo_->exited_);
  bridge_.exit_plugins();
  EXPECT_TRUE(echo_->exited_);
}

TEST(BridgePlugins, ANameAlreadyTakenIsRefusedAndTheFirstPluginKept) {
  // Builds its own bridge because the fixture's constructor has already added an echo plugin.
  Bridge bridge(std::string(kOrigin), AllowList{},
                PackageInfo{"vintrel", *Version::parse("0.1.0"), "", ""}, [](CommandCall) {});
  auto first = std::make_unique<EchoPlugin>();
  EchoPlugin* kept = first.get();
  ASSERT_TRUE(bridge.add_plugin(std::move(first)));
  const auto twice = bridge.add_plugin(std::make_unique<EchoPlugin>());
  ASSERT_FALSE(twice);
  EXPECT_EQ(twice.error().message, "the echo plugin is added twice");
  ASSERT_TRUE(bridge.init_plugins("/data/com.example.app"));
  // Only the first plugin is watched: a host proves that it is still registered and was the one
  // initialised.
  EXPECT_NE(kept->host_, nullptr);
}

}  // namespace
}  // namespace bridge
