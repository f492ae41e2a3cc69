#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/config.h"

namespace shell {

// A setting of the configuration, set away from its default, that the shell cannot honour on
// this platform. `name` is the field as the configuration spells it ("windows[0].center").
struct UnsupportedSetting {
  std::string name;
  std::string_view reason;
};

// Every such setting of `config`, in the record's order; none for a configuration the shell
// can run exactly as written.
std::vector<UnsupportedSetting> unsupported_settings(const AppConfig& config);

// The settings of `config`, set away from their defaults, that only an X11 display can honour
// (where a window is placed, whether it takes the focus, keeps above or off the taskbar): the
// shell refuses them on any other display, in the same way.
std::vector<UnsupportedSetting> x11_only_settings(const AppConfig& config);

// One line naming each setting with its reason, for the start's diagnostic.
std::string describe(const std::vector<UnsupportedSetting>& settings);

}  // namespace shell
