// vintrel-config-host CASE: the application with its own configuration changed as the case
// says, for the end-to-end tests of the settings. Only the test build has it; the application
// itself reads no argument.
#include <cstdio>
#include <string_view>

#include "app/app_config.h"
#include "app/start.h"

namespace {

using shell::AppConfig;

// One named change to the configuration. The change is a plain function pointer, so the lambdas in
// the table must capture nothing, which also lets the table be constexpr.
struct Case {
  std::string_view name;
  void (*change)(AppConfig&);
};

// Shared by both policy cases, so that they differ only in the modification flag. img-src replaces
// default-src for images, hence it repeats 'self' beside data:.
constexpr char kPolicy[] = "default-src 'self'; img-src 'self' data:";

// Each change starts from the application's own configuration, so a case differs from it only in
// the fields set here. Cases that touch windows[0] need that configuration to hold at least one
// window.
constexpr Case kCases[] = {
    {"default", [](AppConfig&) {}},
    {"limits",
     [](AppConfig& c) {
       c.windows[0].min_width = 500;
       c.windows[0].min_height = 400;
       c.windows[0].max_width = 900;
       c.windows[0].max_height = 700;
     }},
    {"dark", [](AppConfig& c) { c.windows[0].theme = shell::Theme::Dark; }},
    {"light", [](AppConfig& c) { c.windows[0].theme = shell::Theme::Light; }},
    {"transparent", [](AppConfig& c) { c.windows[0].transparent = true; }},
    {"frozen", [](AppConfig& c) { c.security.freeze_prototype = true; }},
    {"no-file-drop", [](AppConfig& c) { c.windows[0].file_drop_enabled = false; }},
    {"user-agent", [](AppConfig& c) { c.windows[0].user_agent = "VintrelProbe/1.0"; }},
    {"hidden", [](AppConfig& c) { c.windows[0].visible = false; }},
    {"csp", [](AppConfig& c) { c.security.csp = kPolicy; }},
    {"csp-unmodified",
     [](AppConfig& c) {
       c.security.csp = kPolicy;
       c.security.dangerous_disable_asset_csp_modification = true;
     }},
    // Settings only X11 honours: refused on any other display.
    {"position",
     [](AppConfig& c) {
       c.windows[0].x = 10;
       c.windows[0].y = 20;
     }},
    {"center", [](AppConfig& c) { c.windows[0].center = true; }},
    {"unfocused", [](AppConfig& c) { c.windows[0].focus = false; }},
    {"always-on-top", [](AppConfig& c) { c.windows[0].always_on_top = true; }},
    {"skip-taskbar", [](AppConfig& c) { c.windows[0].skip_taskbar = true; }},
    // Settings the shell refuses.
    {"tray", [](AppConfig& c) { c.tray = true; }},
    {"updater",
     [](AppConfig& c) {
       c.updater.active = true;
       c.updater.endpoints = {"https://updates.example/"};
     }},
    {"allowlist-fs", [](AppConfig& c) { c.allowlist.fs = true; }},
};

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument is taken as the case; with more or fewer, argv[1] is not used.
  const std::string_view name = argc == 2 ? argv[1] : "";
  for (const Case& c : kCases) {
    if (c.name != name) continue;
    // Built only once the name has matched, then changed before it is moved into start, which thus
    // receives the finished configuration.
    AppConfig config = vintrel::app_config();
    c.change(config);
    vintrel::start(std::move(config));
  }
  std::fprintf(stderr, "usage: vintrel-config-host CASE (an unknown case: %s)\n", argv[argc - 1]);
  return 2;
}
