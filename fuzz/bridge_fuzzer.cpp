// Call messages posted by a page, one per line of the input, through the host side of the
// bridge: the message parser, the routing (page-load notices, pages outside the origin,
// built-in modules, plugins, the application's handler) and the reply scripts. The handler and
// a plugin answer every call they get with a value taken from the input, so the reply writer
// meets odd values: whatever JSON the page sent, values long enough for the parse form, and
// texts that are not valid UTF-8.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glib.h>

#include "base/utf8.h"
#include "bridge/bridge.h"
#include "bridge/reply_script.h"
#include "support/check.h"
#include "testing/page_script.h"

namespace {

using fuzz::check;
using fuzz::checked;
using nlohmann::json;
using testing::PageScript;

constexpr std::string_view kOrigin = "vintrel://localhost";
constexpr std::size_t kMaxMessages = 16;

struct Page {
  std::string_view url;
  bool own;
};

constexpr std::array<Page, 4> kPages = {{
    {"vintrel://localhost/index.html", true},
    {"vintrel://localhost", true},
    {"https://elsewhere.example/index.html", false},
    {"vintrel://localhost.elsewhere.example/", false},
}};

// What the reply to a call must hand the page.
struct Expected {
  std::uint64_t id;
  json value;
  bool serialisable;  // otherwise the failure callback gets the serialisation error
};

// Answers each call with a value made from the call and the text of its message.
class Recorder {
 public:
  void begin(std::string_view text, const Page& page) {
    text_ = text;
    page_ = page;
    expected_.reset();
  }
  const std::optional<Expected>& expected() const { return expected_; }

  void handle(bridge::CommandCall call, bool from_plugin) {
    check(!expected_, "one message reached the handler twice");
    check(page_.own, "a call from a page outside the origin reached the handler");
    check(from_plugin || (call.name() != "__initialized" && !call.name().starts_with("plugin:")),
          "a call the shell keeps reached the handler");

    switch (call.name().size() % 4) {
      case 0:
        expected_ = Expected{call.callback(), call.args(), true};
        break;
      case 1: {
        // Half of the message, which may start inside a UTF-8 sequence.
        const std::string part(text_.substr(text_.size() / 2));
        expected_ = Expected{call.error(), part, base::is_valid_utf8(part)};
        std::move(call).refuse(part);
        return;
      }
      case 2: {
        // Copies of the arguments until the value needs the parse form.
        json many = json::array();
        const std::size_t each = call.args().dump().size() + 1;
        for (std::size_t n = 0; n * each <= bridge::kPlainArgumentLimit; ++n) {
          many.push_back(call.args());
        }
        expected_ = Expected{call.callback(), std::move(many), true};
        break;
      }
      default:
        expected_ = Expected{call.callback(), call.name(), true};
        break;
    }
    std::move(call).answer(expected_->value);
  }

 private:
  std::string_view text_;
  Page page_{};
  std::optional<Expected> expected_;
};

class RecordingPlugin final : public bridge::Plugin {
 public:
  explicit RecordingPlugin(Recorder& recorder) : recorder_(recorder) {}
  std::string_view name() const override { return "rec"; }
  base::Result<void> init(bridge::PluginHost&) override { return {}; }
  void handle(bridge::CommandCall call) override { recorder_.handle(std::move(call), true); }

 private:
  Recorder& recorder_;
};

void check_scripts(const std::vector<std::string>& scripts, const Recorder& recorder) {
  std::size_t answers = 0;
  for (const std::string& script : scripts) {
    const PageScript read = checked(testing::read_page_script(script));
    if (read.kind == PageScript::Kind::Callback) {
      check(read.value.is_object() && read.value.contains("event") && read.value.contains("id") &&
                read.value.contains("payload"),
            "an event reached a listener without its fields");
    } else {
      ++answers;
    }
  }
  check(answers <= 1, "one message got more than one reply");

  const std::optional<Expected>& expected = recorder.expected();
  if (!expected) return;
  check(scripts.size() == 1, "a handled call got no reply or more than one");
  const PageScript reply = checked(testing::read_page_script(scripts.front()));
  check(reply.kind == PageScript::Kind::Reply, "a handled call's reply is not a reply script");
  check(reply.id == expected->id, "the reply went to the wrong callback");
  if (expected->serialisable) {
    check(reply.value == expected->value, "the page gets a value other than the one answered");
  } else {
    check(reply.value.is_string(), "the serialisation error is not a text");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Event listeners keep the sink, so the scripts outlive the bridge.
  std::vector<std::string> scripts;
  Recorder recorder;
  bridge::Bridge bridge(std::string(kOrigin), bridge::AllowList{},
                        bridge::PackageInfo{"vintrel", *bridge::Version::parse("0.1.0"), "", ""},
                        [&](bridge::CommandCall call) { recorder.handle(std::move(call), false); });
  if (!bridge.add_plugin(std::make_unique<RecordingPlugin>(recorder))) std::abort();
  if (!bridge.init_plugins("/nonexistent/vintrel-fuzz")) std::abort();

  for (std::size_t n = 0; n < kMaxMessages && !input.empty(); ++n) {
    const std::size_t end = input.find('\n');
    const std::string_view text = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);

    const Page& page = kPages[text.size() % kPages.size()];
    recorder.begin(text, page);
    scripts.clear();
    bridge.on_message(text, "main", page.url,
                      [&](std::string script) { scripts.push_back(std::move(script)); });
    // A plugin's reply comes from the main thread's loop once its command has run.
    bridge.wait_for_plugins();
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    check_scripts(scripts, recorder);
  }
  bridge.exit_plugins();
  return 0;
}
