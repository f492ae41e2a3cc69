/*
 * Gathers start-up moments from three places and writes each as a timestamped line to standard
 * error: the shell's run events, the application's command handler and a script put into the page.
 * The script posts its moments as calls of a command of its own; a wrapper around the
 * application's handler keeps those and passes the others on. A page moment is stamped when its
 * call reaches the host, so its time includes that trip.
 */
#include "startup_probe.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include <glib.h>

namespace bench {
namespace {

void probe_line(std::string_view moment) {
  std::fprintf(stderr, "vintrel-probe %.*s %lld\n", static_cast<int>(moment.size()), moment.data(),
               static_cast<long long>(g_get_monotonic_time()));
}

// The page's moments come as calls of this command; their answers go to a callback that does
// nothing.
constexpr std::string_view kProbeCommand = "__probe";
// Names outside this list are not printed, so a moment added to the script must be added here too.
constexpr std::array<std::string_view, 7> kPageMoments = {
    "first-frame", "load-frame",  "next-frame", "greeting-dom",
    "greeting",    "weather-dom", "weather"};

// Greeting and weather are each posted once, guarded by `seen`. When the h1 turns into "Hello,
// ann!", `greeting-dom` goes out at once and `greeting` from the next animation frame; "Hello, !"
// does not match, as a non-space character must come before the exclamation mark.
constexpr std::string_view kPageScript = R"JS(
(function () {
  var answered = 4294967295;
  Object.defineProperty(window, '_' + answered, { value: function () {} });
  var post = function (moment) {
    window.__SHELL_IPC__({ cmd: '__probe', moment: moment, callback: answered, error: answered });
  };
  var framed = function (moment) { requestAnimationFrame(function () { post(moment); }); };
  framed('first-frame');
  addEventListener('load', function () {
    requestAnimationFrame(function () { post('load-frame'); framed('next-frame'); });
  });
  // The login name is `whoami`'s output as it is, its line end included.
  var checks = {
    greeting: function () {
      var h = document.querySelector('h1');
      return !!h && /^Hello, \S[\s\S]*!$/.test(h.textContent);
    },
    weather: function () { return /Humidity: \S+%/.test(document.body ? document.body.textContent : ''); },
  };
  var seen = {};
  var observer = new MutationObserver(function () {
    for (var moment in checks) {
      if (!seen[moment] && checks[moment]()) {
        seen[moment] = true;
        post(moment + '-dom');
        framed(moment);
      }
    }
    if (seen.greeting && seen.weather) observer.disconnect();
  });
  observer.observe(document, { childList: true, subtree: true, characterData: true });
})();
)JS";

}  // namespace

void probe_main() {
  probe_line("main");
}

shell::RunEventHandler attach_startup_probe(shell::Builder& builder,
                                            bridge::CommandHandler commands) {
  builder.page_script(std::string(kPageScript));
  builder.invoke_handler([commands = std::move(commands)](bridge::CommandCall call) {
    if (call.name() != kProbeCommand) {
      // The greeting's call: when it reaches the host and when the host has answered it.
      if (call.name() != "user") return commands(std::move(call));
      // Stamped before the application's handler starts, so its work falls between the two lines.
      probe_line("user-call");
      commands(std::move(call).then([] { probe_line("user-answered"); }));
      return;
    }
    const auto moment = call.args().find("moment");
    if (moment != call.args().end() && moment->is_string()) {
      const std::string& name = moment->get_ref<const std::string&>();
      for (const std::string_view known : kPageMoments) {
        if (name == known) probe_line(known);
      }
    }
    // Answered even when the moment is missing, not text or unknown; such a call just prints
    // nothing.
    std::move(call).answer(nullptr);
  });
  return [](shell::RunEvent event) {
    // Without a default, a compiler that warns about unhandled enumerators points here when an
    // event is added.
    switch (event) {
      case shell::RunEvent::Started:
        return probe_line("started");
      case shell::RunEvent::WindowShown:
        return probe_line("window-shown");
      case shell::RunEvent::FirstAssetServed:
        return probe_line("first-asset");
      case shell::RunEvent::PageLoaded:
        return probe_line("load-finished");
      case shell::RunEvent::PageReady:
        return probe_line("initialized");
      case shell::RunEvent::ExitRequested:
      case shell::RunEvent::Exit:
        return;
    }
  };
}

}  // namespace bench
