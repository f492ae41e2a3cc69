#include "bridge/bridge.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <variant>

#include "bridge/call_message.h"
#include "bridge/reply_script.h"
#include "builtin_modules.h"

namespace bridge {
namespace {

constexpr std::string_view kLoadNotice = "__initialized";
constexpr std::string_view kPluginPrefix = "plugin:";

}  // namespace

// What the plugins see of the shell.
class Bridge::Host final : public PluginHost {
 public:
  Host(Bridge& bridge, std::filesystem::path app_data_dir)
      : bridge_(bridge), app_data_dir_(std::move(app_data_dir)) {}

  const std::filesystem::path& app_data_dir() const override { return app_data_dir_; }
  void emit(std::string_view event, const nlohmann::json& payload) override {
    bridge_.emit(event, payload);
  }

 private:
  Bridge& bridge_;
  std::filesystem::path app_data_dir_;
};

Bridge::Bridge(std::string origin, const AllowList& allowlist, PackageInfo package,
               CommandHandler handler)
    : origin_(std::move(origin)),
      handler_(std::move(handler)),
      modules_(std::make_unique<BuiltinModules>(std::move(package), allowlist)) {}

Bridge::~Bridge() = default;

void Bridge::add_plugin(std::unique_ptr<Plugin> plugin) {
  assert(!host_ && "plugins are added before they are initialised");
  const bool taken = std::any_of(plugins_.begin(), plugins_.end(),
                                 [&](const auto& p) { return p->name() == plugin->name(); });
  if (taken) throw std::invalid_argument("plugin " + std::string(plugin->name()) + " added twice");
  plugins_.push_back(std::move(plugin));
}

void Bridge::init_plugins(std::filesystem::path app_data_dir) {
  host_ = std::make_unique<Host>(*this, std::move(app_data_dir));
  for (const auto& plugin : plugins_) plugin->init(*host_);
}

void Bridge::exit_plugins() {
  for (const auto& plugin : plugins_) plugin->exit();
}

void Bridge::on_load_notice(std::function<void(const std::string&)> observer) {
  load_observer_ = std::move(observer);
}

void Bridge::emit(std::string_view event, const nlohmann::json& payload) {
  modules_->emit(event, payload);
}

bool Bridge::is_own_page(std::string_view page_url) const {
  if (!page_url.starts_with(origin_)) return false;
  const std::string_view rest = page_url.substr(origin_.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

void Bridge::on_message(std::string_view text, const std::string& window, std::string_view page_url,
                        ScriptSink sink) {
  auto parsed = parse_call_message(text);
  if (!parsed) {
    sink(console_error_script(parsed.error().message));
    return;
  }
  CallMessage& message = *parsed;

  if (message.cmd == kLoadNotice) {
    modules_->page_loaded(window);
    if (load_observer_) load_observer_(window);
    return;
  }

  // The signal handler that calls this is C code: nothing may be thrown through it.
  const ScriptSink console = sink;
  try {
    route(std::move(message), window, page_url, std::move(sink));
  } catch (const std::exception& e) {
    console(console_error_script(std::string("the host failed to handle a call: ") + e.what()));
  }
}

void Bridge::route(CallMessage message, const std::string& window, std::string_view page_url,
                   ScriptSink sink) {
  const auto make_call = [&](std::string name) {
    return CommandCall(std::move(name), std::move(message.args), window, message.callback,
                       message.error, std::move(sink));
  };

  // No remote page is ever granted a scope: the configuration lists no remote domains.
  if (!is_own_page(page_url)) {
    make_call(std::move(message.cmd))
        .refuse("no remote-access scope is defined for window `" + window + "` and address `" +
                std::string(page_url) + "`");
    return;
  }

  if (message.module) {
    const ScriptSink listener_sink = sink;
    modules_->handle(*message.module, make_call(std::move(message.cmd)), listener_sink);
    return;
  }

  const std::string_view cmd = message.cmd;
  if (cmd.starts_with(kPluginPrefix)) {
    // "plugin:NAME|COMMAND"
    const std::string_view target = cmd.substr(kPluginPrefix.size());
    const auto bar = target.find('|');
    if (bar == std::string_view::npos || bar == 0 || bar + 1 == target.size()) {
      const std::string text =
          "malformed plugin command `" + message.cmd + "`: expected plugin:NAME|COMMAND";
      make_call(std::move(message.cmd)).refuse(text);
      return;
    }
    const std::string_view name = target.substr(0, bar);
    const auto plugin = std::find_if(plugins_.begin(), plugins_.end(),
                                     [&](const auto& p) { return p->name() == name; });
    if (plugin == plugins_.end()) {
      const std::string text = "plugin " + std::string(name) + " not found";
      make_call(std::move(message.cmd)).refuse(text);
      return;
    }
    (*plugin)->handle(make_call(std::string(target.substr(bar + 1))));
    return;
  }

  if (!handler_) {
    make_call(std::move(message.cmd)).refuse_unknown();
    return;
  }
  handler_(make_call(std::move(message.cmd)));
}

}  // namespace bridge
