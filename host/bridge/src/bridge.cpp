#include "bridge/bridge.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <stdexcept>
#include <variant>

#include "base/origin.h"
#include "bridge/call_message.h"
#include "bridge/reply_script.h"
#include "builtin_modules.h"

namespace bridge {
namespace {

constexpr std::string_view kLoadNotice = "__initialized";
constexpr std::string_view kPluginPrefix = "plugin:";
// Enough for a few stores saved side by side.
constexpr unsigned kPluginThreads = 4;

// The console line for the exception being handled; the call has refused itself by then.
std::string failure_script() {
  constexpr std::string_view kFailed = "the host failed to handle a call";
  try {
    throw;
  } catch (const std::exception& e) {
    return console_error_script(std::string(kFailed) + ": " + e.what());
  } catch (...) {
    return console_error_script(kFailed);
  }
}

}  // namespace

// What the plugins see of the shell.
class Bridge::Host final : public PluginHost {
 public:
  Host(Bridge& bridge, std::filesystem::path app_data_dir)
      : bridge_(bridge), app_data_dir_(std::move(app_data_dir)) {}

  const std::filesystem::path& app_data_dir() const override { return app_data_dir_; }
  // Plugins announce from the task pool; the listeners are the main thread's.
  void emit(std::string_view event, const nlohmann::json& payload) override {
    bridge_.main_.post(
        [&bridge = bridge_, event = std::string(event), payload] { bridge.emit(event, payload); });
  }

 private:
  Bridge& bridge_;
  std::filesystem::path app_data_dir_;
};

Bridge::Bridge(std::string origin, const AllowList& allowlist, PackageInfo package,
               CommandHandler handler)
    : origin_(std::move(origin)),
      handler_(std::move(handler)),
      modules_(std::make_unique<BuiltinModules>(std::move(package), allowlist)),
      pool_(kPluginThreads) {}

Bridge::~Bridge() = default;

base::Result<void> Bridge::add_plugin(std::unique_ptr<Plugin> plugin) {
  assert(!host_ && "plugins are added before they are initialised");
  const bool taken = std::any_of(plugins_.begin(), plugins_.end(),
                                 [&](const auto& p) { return p->name() == plugin->name(); });
  if (taken) return base::Error{"the " + std::string(plugin->name()) + " plugin is added twice"};
  plugins_.push_back(std::move(plugin));
  return {};
}

base::Result<void> Bridge::init_plugins(std::filesystem::path app_data_dir) {
  host_ = std::make_unique<Host>(*this, std::move(app_data_dir));
  for (const auto& plugin : plugins_) {
    if (auto started = plugin->init(*host_); !started) {
      return base::Error{"the " + std::string(plugin->name()) +
                         " plugin could not start: " + started.error().message};
    }
  }
  return {};
}

bool Bridge::exit_plugins() {
  // What the plugins save at the exit includes the commands that were under way.
  wait_for_plugins();
  bool whole = true;
  for (const auto& plugin : plugins_) whole = plugin->exit() && whole;
  return whole;
}

void Bridge::wait_for_plugins() {
  pool_.wait_idle();
}

void Bridge::on_load_notice(std::function<void(const std::string&)> observer) {
  load_observer_ = std::move(observer);
}

void Bridge::emit(std::string_view event, const nlohmann::json& payload) {
  modules_->emit(event, payload);
}

bool Bridge::is_own_page(std::string_view page_url) const {
  return base::is_under_origin(page_url, origin_);
}

void Bridge::on_message(std::string_view text, const std::string& window, std::string_view page_url,
                        const ScriptSink& sink) {
  // The signal handler that calls this is C code: nothing may be thrown through it.
  try {
    auto parsed = parse_call_message(text);
    if (!parsed) {
      const InvalidCall& invalid = parsed.error();
      if (!invalid.ids) {
        sink(console_error_script(invalid.message));
        return;
      }
      CommandCall({}, nlohmann::json::object(), window, invalid.ids->callback, invalid.ids->error,
                  sink)
          .refuse(invalid.message);
      return;
    }
    CallMessage& message = *parsed;
    if (message.cmd == kLoadNotice) {
      modules_->page_loaded(window);
      if (load_observer_) load_observer_(window);
      return;
    }
    // From here on the call is answered or refused whatever happens: a call let go of without
    // a reply refuses itself.
    CommandCall call(std::move(message.cmd), std::move(message.args), window, message.callback,
                     message.error, sink);
    route(std::move(call), message.module, page_url, sink);
  } catch (...) {
    sink(failure_script());
  }
}

void Bridge::route(CommandCall call, const std::optional<std::string>& module,
                   std::string_view page_url, const ScriptSink& sink) {
  // No remote page is ever granted a scope: the configuration lists no remote domains.
  if (!is_own_page(page_url)) {
    const std::string text = "no remote-access scope is defined for window `" + call.window() +
                             "` and address `" + std::string(page_url) + "`";
    std::move(call).refuse(text);
    return;
  }

  if (module) {
    modules_->handle(*module, std::move(call), sink);
    return;
  }

  const std::string_view cmd = call.name();
  if (cmd.starts_with(kPluginPrefix)) {
    // "plugin:NAME|COMMAND"
    const std::string_view target = cmd.substr(kPluginPrefix.size());
    const auto bar = target.find('|');
    if (bar == std::string_view::npos || bar == 0 || bar + 1 == target.size()) {
      const std::string text =
          "malformed plugin command `" + call.name() + "`: expected plugin:NAME|COMMAND";
      std::move(call).refuse(text);
      return;
    }
    const std::string_view name = target.substr(0, bar);
    const auto plugin = std::find_if(plugins_.begin(), plugins_.end(),
                                     [&](const auto& p) { return p->name() == name; });
    if (plugin == plugins_.end()) {
      const std::string text = "plugin " + std::string(name) + " not found";
      std::move(call).refuse(text);
      return;
    }
    // The plugin replies from the pool; the page hears of it from the main thread.
    ScriptSink posted = on_main_thread(sink);
    CommandCall forwarded = std::move(call).forward(std::string(target.substr(bar + 1)), posted);
    run_plugin_command(**plugin, std::move(forwarded), std::move(posted));
    return;
  }

  if (!handler_) {
    std::move(call).refuse_unknown();
    return;
  }
  handler_(std::move(call));
}

ScriptSink Bridge::on_main_thread(ScriptSink sink) const {
  return [post = main_.poster(), sink = std::move(sink)](std::string script) {
    post([sink, script = std::move(script)] { sink(script); });
  };
}

void Bridge::run_plugin_command(Plugin& plugin, CommandCall call, ScriptSink console) {
  // The plugin's own queue key, within the plugin's name.
  std::string key(plugin.name());
  key += '\0';
  key += plugin.queue_key(call);
  // A task is copied; the call itself moves once, into the plugin.
  auto held = std::make_shared<CommandCall>(std::move(call));
  pool_.submit(key, [&plugin, held, console = std::move(console)] {
    try {
      plugin.handle(std::move(*held));
    } catch (...) {
      console(failure_script());
    }
  });
}

}  // namespace bridge
