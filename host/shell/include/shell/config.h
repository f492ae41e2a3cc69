#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bridge/allow_list.h"

namespace shell {

// What the shell makes of each setting. Most it honours. Those it cannot honour on Linux are
// marked "refused": set away from its default, such a setting stops the start with one line
// naming it (see unsupported_settings.h) rather than being ignored. Those marked "X11 only" are
// refused in the same way on any other display. Those marked "packaging
// only" are read by nothing at run time; the package takes its facts from cmake/Facts.cmake.

enum class TitleBarStyle { Visible, Transparent, Overlay };
enum class Theme { Light, Dark };

// One window the shell creates at start. Sizes are the page's, in logical pixels; the menu bar
// comes on top of them.
struct WindowConfig {
  std::string label;
  std::string url;  // relative addresses resolve against the page origin
  std::string title;
  double width = 800;
  double height = 600;
  std::optional<double> x;  // X11 only, as y and center: Wayland lets no window place itself
  std::optional<double> y;
  bool center = false;
  // The window is held to these, as far as the page's area goes, however it is resized.
  std::optional<double> min_width;
  std::optional<double> min_height;
  std::optional<double> max_width;
  std::optional<double> max_height;
  bool resizable = true;
  bool maximizable = true;  // refused, as minimizable: GTK has no switch for the controls
  bool minimizable = true;
  bool closable = true;
  bool fullscreen = false;
  bool focus = true;         // X11 only when off: a window that opens without the focus
  bool transparent = false;  // no background from the window or the web view
  bool maximized = false;
  bool visible = true;
  bool decorations = true;
  bool always_on_top = false;      // X11 only
  bool content_protected = false;  // refused
  bool skip_taskbar = false;       // X11 only
  // Unset: follow the system. Set: GTK's dark preference, and with it the page's
  // `prefers-color-scheme`, for the whole application.
  std::optional<Theme> theme;
  // Refused, as the three after it: macOS settings.
  TitleBarStyle title_bar_style = TitleBarStyle::Visible;
  bool hidden_title = false;
  bool accept_first_mouse = false;
  std::optional<std::string> tabbing_identifier;
  std::optional<std::string> user_agent;
  // On: the shell takes dropped files and announces them as "shell://file-drop". Off: the web
  // view gets them, as a browser does.
  bool file_drop_enabled = true;
  std::optional<std::string> additional_browser_args;  // refused: the Windows web view's
};

struct PackageConfig {
  std::string product_name;
  std::string version;
};

struct BuildConfig {
  std::string dev_url;  // the development page server; parsed at every start, used by `make dev`
  // Packaging only (the page build exports to out/), but refused when it names an address:
  // the pages come from the asset table.
  std::string dist_dir;
  bool with_global_shell = false;  // refused when on: no global object of built-in functions
  // Packaging only: the Makefile and CMake run the page build themselves.
  std::optional<std::string> before_dev_command;
  std::optional<std::string> before_build_command;
  std::optional<std::string> before_bundle_command;
  std::vector<std::string> features;
};

struct SecurityConfig {
  // Sent as the Content-Security-Policy of every document of the page origin, its script-src
  // extended by the hashes of the site's scripts and the document's inline scripts, unless
  // dangerous_disable_asset_csp_modification sends it as written.
  std::optional<std::string> csp;
  std::optional<std::string> dev_csp;  // refused: the development server's pages are its own
  bool freeze_prototype = false;       // Object.prototype frozen before the page's scripts run
  bool dangerous_disable_asset_csp_modification = false;
  std::vector<std::string> remote_domains;  // refused: no remote page may call the host
};

enum class CallPattern { Direct, Isolation };  // Isolation refused: there is no isolating frame

// Packaging only, but for the identifier.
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

// Refused, every field: the shell has no updater.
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
  bridge::AllowList allowlist;  // refused, every switch and scope: the shell has none of them
  BundleConfig bundle;
  UpdaterConfig updater;
  bool tray = false;               // refused
  bool macos_private_api = false;  // refused
};

}  // namespace shell
