/*
 * Checks which settings of a configuration the shell reports as ones it cannot honour. Most tests
 * start from one_window, change settings on it and compare the reported names as a whole list, so
 * a missing, additional or reordered name fails. Two tables drive the single-setting checks, one
 * for settings refused outright and one for those that depend on X11. The remaining tests cover a
 * configuration that passes and the wording of the message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/unsupported_settings.h"

namespace {

using shell::AppConfig;

// The baseline holds one window, so that the setters can write to windows[0], and a relative
// folder as dist_dir. It must report nothing by itself, or the single-name comparisons would fail;
// NoneInAConfigurationTheShellHonours checks that first.
AppConfig one_window() {
  AppConfig config;
  config.windows.emplace_back();
  config.build.dist_dir = "../out";
  return config;
}

// Keeps the order and any duplicates of the report, so comparing the result checks both.
std::vector<std::string> names(const std::vector<shell::UnsupportedSetting>& settings) {
  std::vector<std::string> list;
  for (const auto& setting : settings) list.push_back(setting.name);
  return list;
}

// Covers only the settings refused on any display; the X11 ones are passed through the other
// overload.
std::vector<std::string> names(const AppConfig& config) {
  return names(shell::unsupported_settings(config));
}

// One setting to try: the name the report must give it, and the change that should bring it there.
struct Case {
  const char* name;
  std::function<void(AppConfig&)> set;
};

TEST(UnsupportedSettings, EachIsNamedWhenSetAwayFromItsDefault) {
  // Some entries depend on the value and not just on being set. The dist_dir here is an address,
  // while the baseline's folder path passes; the csp here contains a line break, while the same
  // policy without one passes in NoneInAConfigurationTheShellHonours. Switches such as maximizable
  // and updater.dialog are reported for being turned off.
  const std::vector<Case> cases{
      {"windows[0].maximizable", [](AppConfig& c) { c.windows[0].maximizable = false; }},
      {"windows[0].minimizable", [](AppConfig& c) { c.windows[0].minimizable = false; }},
      {"windows[0].content_protected", [](AppConfig& c) { c.windows[0].content_protected = true; }},
      {"windows[0].title_bar_style",
       [](AppConfig& c) { c.windows[0].title_bar_style = shell::TitleBarStyle::Overlay; }},
      {"windows[0].hidden_title", [](AppConfig& c) { c.windows[0].hidden_title = true; }},
      {"windows[0].accept_first_mouse",
       [](AppConfig& c) { c.windows[0].accept_first_mouse = true; }},
      {"windows[0].tabbing_identifier", [](AppConfig& c) { c.windows[0].tabbing_identifier = ""; }},
      {"windows[0].additional_browser_args",
       [](AppConfig& c) { c.windows[0].additional_browser_args = "--x"; }},
      {"build.with_global_shell", [](AppConfig& c) { c.build.with_global_shell = true; }},
      {"build.dist_dir", [](AppConfig& c) { c.build.dist_dir = "https://example.com/"; }},
      {"security.csp", [](AppConfig& c) { c.security.csp = "default-src 'self'\r\nX-Other: 1"; }},
      {"security.dev_csp", [](AppConfig& c) { c.security.dev_csp = "default-src 'self'"; }},
      {"security.remote_domains",
       [](AppConfig& c) { c.security.remote_domains = {"example.com"}; }},
      {"pattern", [](AppConfig& c) { c.pattern = shell::CallPattern::Isolation; }},
      {"allowlist.all", [](AppConfig& c) { c.allowlist.all = true; }},
      {"allowlist.fs", [](AppConfig& c) { c.allowlist.fs = true; }},
      {"allowlist.fs_scope", [](AppConfig& c) { c.allowlist.fs_scope = {"$APPDATA/*"}; }},
      {"allowlist.window", [](AppConfig& c) { c.allowlist.window = true; }},
      {"allowlist.shell_execute", [](AppConfig& c) { c.allowlist.shell_execute = true; }},
      {"allowlist.shell_sidecar", [](AppConfig& c) { c.allowlist.shell_sidecar = true; }},
      {"allowlist.shell_open", [](AppConfig& c) { c.allowlist.shell_open = true; }},
      {"allowlist.shell_scope", [](AppConfig& c) { c.allowlist.shell_scope = {"ls"}; }},
      {"allowlist.dialog", [](AppConfig& c) { c.allowlist.dialog = true; }},
      {"allowlist.http", [](AppConfig& c) { c.allowlist.http = true; }},
      {"allowlist.http_scope", [](AppConfig& c) { c.allowlist.http_scope = {"https://*"}; }},
      {"allowlist.notification", [](AppConfig& c) { c.allowlist.notification = true; }},
      {"allowlist.global_shortcut", [](AppConfig& c) { c.allowlist.global_shortcut = true; }},
      {"allowlist.os", [](AppConfig& c) { c.allowlist.os = true; }},
      {"allowlist.path", [](AppConfig& c) { c.allowlist.path = true; }},
      {"allowlist.protocol_asset", [](AppConfig& c) { c.allowlist.protocol_asset = true; }},
      {"allowlist.asset_scope", [](AppConfig& c) { c.allowlist.asset_scope = {"/tmp"}; }},
      {"allowlist.process", [](AppConfig& c) { c.allowlist.process = true; }},
      {"allowlist.clipboard", [](AppConfig& c) { c.allowlist.clipboard = true; }},
      {"allowlist.app", [](AppConfig& c) { c.allowlist.app = true; }},
      {"updater.active", [](AppConfig& c) { c.updater.active = true; }},
      {"updater.dialog", [](AppConfig& c) { c.updater.dialog = false; }},
      {"updater.endpoints", [](AppConfig& c) { c.updater.endpoints = {"https://u.example/"}; }},
      {"updater.pubkey", [](AppConfig& c) { c.updater.pubkey = "key"; }},
      {"tray", [](AppConfig& c) { c.tray = true; }},
      {"macos_private_api", [](AppConfig& c) { c.macos_private_api = true; }},
  };
  for (const Case& c : cases) {
    // A fresh configuration for each case keeps earlier changes from adding their names to the
    // list.
    AppConfig config = one_window();
    c.set(config);
    EXPECT_EQ(names(config), std::vector<std::string>{c.name});
  }
}

// Honoured on X11, refused on any other display; never refused everywhere.
TEST(UnsupportedSettings, WindowPlacementAndFocusAreForX11Only) {
  // The x case uses 0 on purpose of being an ordinary position: it must be reported like the 10 of
  // y, so a test for non-zero would not do.
  const std::vector<Case> cases{
      {"windows[0].x", [](AppConfig& c) { c.windows[0].x = 0; }},
      {"windows[0].y", [](AppConfig& c) { c.windows[0].y = 10; }},
      {"windows[0].center", [](AppConfig& c) { c.windows[0].center = true; }},
      {"windows[0].focus", [](AppConfig& c) { c.windows[0].focus = false; }},
      {"windows[0].always_on_top", [](AppConfig& c) { c.windows[0].always_on_top = true; }},
      {"windows[0].skip_taskbar", [](AppConfig& c) { c.windows[0].skip_taskbar = true; }},
  };
  for (const Case& c : cases) {
    AppConfig config = one_window();
    c.set(config);
    EXPECT_EQ(names(shell::x11_only_settings(config)), std::vector<std::string>{c.name});
    // The same change must be absent from the general list, which keeps the two reports apart: a
    // setting named in both would be refused on X11 as well.
    EXPECT_EQ(names(config), std::vector<std::string>{}) << c.name;
  }
  // The converse: settings refused on any display do not appear in the X11 list.
  AppConfig config = one_window();
  config.tray = true;
  config.windows[0].maximizable = false;
  EXPECT_EQ(names(shell::x11_only_settings(config)), std::vector<std::string>{});
}

// What the shell honours, and what only the packaging reads, passes.
TEST(UnsupportedSettings, NoneInAConfigurationTheShellHonours) {
  AppConfig config = one_window();
  EXPECT_EQ(names(config), std::vector<std::string>{});

  // This reference is used up to the push_back below, which may move the windows to new storage
  // and leave it dangling.
  shell::WindowConfig& w = config.windows[0];
  w.width = 640;
  w.min_width = 300;
  w.max_width = 900;
  w.max_height = 700;
  w.resizable = false;
  w.closable = false;
  w.fullscreen = w.maximized = w.transparent = true;
  w.visible = w.decorations = w.file_drop_enabled = false;
  w.theme = shell::Theme::Dark;
  w.user_agent = "Probe/1";
  // A policy on a single line passes, unlike the one with a line break in the first table.
  config.security.csp = "default-src 'self'";
  config.security.freeze_prototype = true;
  config.security.dangerous_disable_asset_csp_modification = true;
  config.build.before_build_command = "make page";
  config.bundle.targets = "deb";
  config.bundle.category = "Utility";
  // Adds a copy of the changed window, so the settings are also checked on a window other than the
  // first. Passing an element of the vector to its own push_back is allowed.
  config.windows.push_back(w);
  EXPECT_EQ(names(config), std::vector<std::string>{});
}

TEST(UnsupportedSettings, AreDescribedInOneLineWithTheirReasons) {
  AppConfig config = one_window();
  config.windows[0].maximizable = false;
  config.tray = true;
  // Two settings are needed to show the separator: each name is followed by its reason in
  // brackets, and "; " stands between the entries.
  const std::string text = shell::describe(shell::unsupported_settings(config));
  EXPECT_EQ(text,
            "the configuration sets what this shell cannot honour: windows[0].maximizable (GTK "
            "cannot disable a window's maximise or minimise control); tray (the shell has no tray "
            "item)");
}

}  // namespace
