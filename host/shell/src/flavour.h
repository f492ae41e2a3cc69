#pragma once

#include <string>

#include <glib.h>

#include "shell/config.h"

// What the build's flavour decides. The build links one file of each pair: where the page comes
// from (flavour_release.cpp: the asset table; flavour_dev.cpp: the development server, with
// the inspector), and whether WebKitWebDriver may drive the window (flavour_webdriver.cpp,
// flavour_undriven.cpp).
namespace shell::flavour {

// The web view has its inspector: a development build only.
extern const bool kDeveloperTools;
// The origin the window's pages come from; `dev` is the configuration's development address.
std::string page_base(GUri* dev);
// The address every window opens instead of its own, or none.
std::string start_address(const AppConfig& config);

// The window is driven by WebKitWebDriver. One instance per session otherwise: the driver starts
// the application afresh for each session it runs, and may run two at a time.
extern const bool kAutomation;

}  // namespace shell::flavour
