/*
 * Finds the settings whose values differ from the defaults of their own configuration types, or
 * break a rule written out by hand, and pairs each with a reason. The two public checks each walk
 * the configuration and build a list of their own, with Check doing the comparing and appending.
 * Their window fields do not overlap, so a caller can run both without getting a setting twice.
 * describe() then turns a list into one line of text.
 */
#include "shell/unsupported_settings.h"

#include <algorithm>

namespace shell {
namespace {

constexpr std::string_view kPlacement = "only X11 lets a window choose its place";
constexpr std::string_view kControls = "GTK cannot disable a window's maximise or minimise control";
constexpr std::string_view kMacOs = "a macOS setting";
constexpr std::string_view kNoFunction = "the shell has no such built-in function";

// Collects the fields of one part of the record that differ from that part's defaults.
template <class Part>
class Check {
 public:
  // Keeps references to `part` and `found`, so both must outlive the check; here each check is a
  // temporary that ends with its chain of off() calls.
  Check(const Part& part, std::string prefix, std::vector<UnsupportedSetting>& found)
      : part_(part), prefix_(std::move(prefix)), found_(found) {}

  // Takes a pointer to a member, so one function serves fields of every type that has `!=`. A
  // setting written out with its default value counts as unset. A field with no off() line is
  // never reported, so a new setting the shell cannot honour needs one.
  template <class T>
  Check& off(T Part::*field, std::string_view name, std::string_view reason) {
    if (part_.*field != defaults_.*field) found_.push_back({prefix_ + std::string(name), reason});
    return *this;
  }

 private:
  const Part& part_;
  // Value-initialised, so the part's own member initialisers are the reference: changing a default
  // there also changes what is reported here.
  const Part defaults_{};
  std::string prefix_;
  std::vector<UnsupportedSetting>& found_;
};

void check_window(const WindowConfig& w, std::size_t index,
                  std::vector<UnsupportedSetting>& found) {
  using W = WindowConfig;
  // The index tells the windows apart: the second window's title bar style is reported as
  // "windows[1].title_bar_style".
  Check<W>(w, "windows[" + std::to_string(index) + "].", found)
      .off(&W::maximizable, "maximizable", kControls)
      .off(&W::minimizable, "minimizable", kControls)
      .off(&W::content_protected, "content_protected",
           "neither X11 nor Wayland lets a window refuse screen capture")
      .off(&W::title_bar_style, "title_bar_style", kMacOs)
      .off(&W::hidden_title, "hidden_title", kMacOs)
      .off(&W::accept_first_mouse, "accept_first_mouse", kMacOs)
      .off(&W::tabbing_identifier, "tabbing_identifier", kMacOs)
      .off(&W::additional_browser_args, "additional_browser_args",
           "a setting of the Windows web view");
}

void check_allowlist(const bridge::AllowList& a, std::vector<UnsupportedSetting>& found) {
  using A = bridge::AllowList;
  // The notification switch would allow showing notifications, which the shell cannot; the
  // permission queries need no switch.
  Check<A>(a, "allowlist.", found)
      .off(&A::all, "all", kNoFunction)
      .off(&A::fs, "fs", kNoFunction)
      .off(&A::fs_scope, "fs_scope", kNoFunction)
      .off(&A::window, "window", kNoFunction)
      .off(&A::shell_execute, "shell_execute", kNoFunction)
      .off(&A::shell_sidecar, "shell_sidecar", kNoFunction)
      .off(&A::shell_open, "shell_open", kNoFunction)
      .off(&A::shell_scope, "shell_scope", kNoFunction)
      .off(&A::dialog, "dialog", kNoFunction)
      .off(&A::http, "http", kNoFunction)
      .off(&A::http_scope, "http_scope", kNoFunction)
      .off(&A::notification, "notification", kNoFunction)
      .off(&A::global_shortcut, "global_shortcut", kNoFunction)
      .off(&A::os, "os", kNoFunction)
      .off(&A::path, "path", kNoFunction)
      .off(&A::protocol_asset, "protocol_asset", kNoFunction)
      .off(&A::asset_scope, "asset_scope", kNoFunction)
      .off(&A::process, "process", kNoFunction)
      .off(&A::clipboard, "clipboard", kNoFunction)
      .off(&A::app, "app", kNoFunction);
}

bool has_control_character(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, the byte 0xc3 of a UTF-8 "é" would be -61, below 0x20, and pass for a
    // control character; as unsigned it is 195. Tab and newline do count.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

}  // namespace

// Does not ask which display is in use: the caller has to know that it is not X11 before treating
// these as unsupported.
std::vector<UnsupportedSetting> x11_only_settings(const AppConfig& config) {
  std::vector<UnsupportedSetting> found;
  using W = WindowConfig;
  for (std::size_t i = 0; i < config.windows.size(); ++i) {
    Check<W>(config.windows[i], "windows[" + std::to_string(i) + "].", found)
        .off(&W::x, "x", kPlacement)
        .off(&W::y, "y", kPlacement)
        .off(&W::center, "center", kPlacement)
        .off(&W::focus, "focus", "only X11 lets a window open without the keyboard focus")
        .off(&W::always_on_top, "always_on_top", "only X11 lets a window keep above the others")
        .off(&W::skip_taskbar, "skip_taskbar", "only X11 lets a window keep off the taskbar");
  }
  return found;
}

std::vector<UnsupportedSetting> unsupported_settings(const AppConfig& config) {
  std::vector<UnsupportedSetting> found;
  for (std::size_t i = 0; i < config.windows.size(); ++i) check_window(config.windows[i], i, found);

  using B = BuildConfig;
  Check<B>(config.build, "build.", found)
      .off(&B::with_global_shell, "with_global_shell",
           "the shell puts no global object of its functions on the page");
  if (config.build.dist_dir.find("://") != std::string::npos) {
    found.push_back({"build.dist_dir", "the pages come from the asset table, not from an address"});
  }

  using S = SecurityConfig;
  // An unset policy is skipped before it is dereferenced; a set one is reported only for its
  // characters, since the policy itself is supported.
  if (config.security.csp && has_control_character(*config.security.csp)) {
    found.push_back({"security.csp", "a header cannot carry control characters"});
  }
  Check<S>(config.security, "security.", found)
      .off(&S::dev_csp, "dev_csp",
           "development pages come from the development server, which the shell does not serve")
      .off(&S::remote_domains, "remote_domains", "the shell lets no remote page call the host");

  // Compared with the one supported value, so the result does not depend on the default pattern.
  if (config.pattern != CallPattern::Direct) {
    found.push_back({"pattern", "the shell has no isolating frame"});
  }
  check_allowlist(config.allowlist, found);

  using U = UpdaterConfig;
  constexpr std::string_view kNoUpdater = "the shell has no updater";
  Check<U>(config.updater, "updater.", found)
      .off(&U::active, "active", kNoUpdater)
      .off(&U::dialog, "dialog", kNoUpdater)
      .off(&U::endpoints, "endpoints", kNoUpdater)
      .off(&U::pubkey, "pubkey", kNoUpdater);
  using C = AppConfig;
  // These fields sit at the top of the record, so the prefix is empty and the name stands alone,
  // as in "tray".
  Check<C>(config, "", found)
      .off(&C::tray, "tray", "the shell has no tray item")
      .off(&C::macos_private_api, "macos_private_api", kMacOs);
  return found;
}

// Gives, for example, "...cannot honour: tray (the shell has no tray item); pattern (the shell has
// no isolating frame)". An empty list still yields the opening words, so check for that first.
std::string describe(const std::vector<UnsupportedSetting>& settings) {
  std::string text = "the configuration sets what this shell cannot honour: ";
  for (std::size_t i = 0; i < settings.size(); ++i) {
    if (i > 0) text += "; ";
    text += settings[i].name;
    text += " (";
    text += settings[i].reason;
    text += ')';
  }
  return text;
}

}  // namespace shell
