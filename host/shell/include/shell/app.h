#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/embedded.h"
#include "base/result.h"
#include "bridge/command_call.h"
#include "bridge/package.h"
#include "bridge/plugin.h"
#include "shell/config.h"

namespace shell {

// Everything the application hands the shell at start. The shell sets no icons.
struct AppContext {
  AppConfig config;
  std::shared_ptr<const assets::Embedded> assets;
  bridge::PackageInfo package;
};

// What happens while the application runs. Each of the first five comes once: GTK has started
// the application, the first window is on screen, the page origin has answered its first
// request, the first window's page has finished loading, and the bridge has first heard a
// page's load notice.
enum class RunEvent {
  Started,
  WindowShown,
  FirstAssetServed,
  PageLoaded,
  PageReady,
  ExitRequested,
  Exit
};
using RunEventHandler = std::function<void(RunEvent)>;

using base::Error;

// How a run ended: with everything the plugins held kept, or with something lost (the process
// then ends with status 1).
enum class Ending { kept, lost };

class Builder {
 public:
  Builder();  // no plugins, no page scripts, and a command handler that refuses every call
  Builder(Builder&&) noexcept;
  Builder& operator=(Builder&&) noexcept;
  ~Builder();

  Builder& plugin(std::unique_ptr<bridge::Plugin> plugin);
  Builder& invoke_handler(bridge::CommandHandler handler);
  // A script put into every window's top document at document start, after the bridge's own,
  // in the page's world. None by default.
  Builder& page_script(std::string source);
  // For a page built without a weather service key: the person enters theirs (the menu, a bar
  // above the page), the desktop's keyring keeps it, and the page asks for it with the command
  // "weather_key", answered with the key or null. Off by default: no keyring is asked.
  Builder& weather_key_at_run_time();

  // Builds the application and runs its event loop on this thread. When the loop ends, by the
  // last window closing, Quit, SIGTERM, SIGINT or SIGHUP (which take Quit's path), or the
  // display going away, the plugins' commands under way finish and the plugins are told of the
  // exit; the outcome says whether they kept what they held (a store that could not be saved did
  // not). A second instance in the session asks the first to show itself and returns at once.
  // The error says why the application could not be built (a plugin, the web context or a
  // window cannot start) or why its event loop failed; the caller reports it and ends the
  // process.
  base::Result<Ending> run(AppContext context, RunEventHandler on_event = {}) &&;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace shell
