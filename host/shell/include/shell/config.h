#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bridge/allow_list.h"

namespace shell {

enum class TitleBarStyle { Visible, Transparent, Overlay };
enum class Theme { Light, Dark };

// One window the shell creates at start.
struct WindowConfig {
  std::string label;
  std::string url;  // relative addresses resolve against the page origin
  std::string title;
  double width = 800;
  double height = 600;
  std::optional<double> x;
  std::optional<double> y;
  bool center = false;
  std::optional<double> min_width;
  std::optional<double> min_height;
  std::optional<double> max_width;
  std::optional<double> max_height;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool fullscreen = false;
  bool focus = true;
  bool transparent = false;
  bool maximized = false;
  bool visible = true;
  bool decorations = true;
  bool always_on_top = false;
  bool content_protected = false;
  bool skip_taskbar = false;
  std::optional<Theme> theme;  // unset: follow the system
  TitleBarStyle title_bar_style = TitleBarStyle::Visible;
  bool hidden_title = false;
  bool accept_first_mouse = false;
  std::optional<std::string> tabbing_identifier;
  std::optional<std::string> user_agent;
  bool file_drop_enabled = true;
  std::optional<std::string> additional_browser_args;
};

struct PackageConfig {
  std::string product_name;
  std::string version;
};

struct BuildConfig {
  std::string dev_url;             // the development page server
  std::string dist_dir;            // a local directory: pages come from the asset table
  bool with_global_shell = false;  // no global object of built-in functions on `window`
  std::optional<std::string> before_dev_command;
  std::optional<std::string> before_build_command;
  std::optional<std::string> before_bundle_command;
  std::vector<std::string> features;
};

struct SecurityConfig {
  std::optional<std::string> csp;
  std::optional<std::string> dev_csp;
  bool freeze_prototype = false;
  bool dangerous_disable_asset_csp_modification = false;
  std::vector<std::string> remote_domains;  // remote pages allowed to call the host
};

enum class CallPattern { Direct, Isolation };

struct BundleConfig {
  bool active = true;
  std::string targets = "all";
  std::string identifier;  // names the application's data directory at run time
  std::vector<std::string> icons;
  std::optional<std::string> publisher;
  std::optional<std::string> copyright;
  std::optional<std::string> category;
  std::optional<std::string> short_description;
  std::optional<std::string> long_description;
  std::vector<std::string> external_bin;
  bool appimage_bundle_media_framework = false;
  std::string macos_minimum_system_version;
  bool windows_allow_downgrades = true;
};

struct UpdaterConfig {
  bool active = false;
  bool dialog = true;
  std::vector<std::string> endpoints;
  std::string pubkey;
};

// The shell's whole configuration: a constant record fixed at build time.
struct AppConfig {
  PackageConfig package;
  std::vector<WindowConfig> windows;
  BuildConfig build;
  SecurityConfig security;
  CallPattern pattern = CallPattern::Direct;
  bridge::AllowList allowlist;
  BundleConfig bundle;
  UpdaterConfig updater;
  bool tray = false;
  bool macos_private_api = false;
};

}  // namespace shell
