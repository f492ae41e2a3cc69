#pragma once

#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include "bridge/bridge.h"
#include "shell/config.h"

namespace shell {

// What a window needs from the running application.
struct WindowServices {
  WebKitWebContext* context;
  WebKitNetworkSession* session;
  GMenuModel* menu;
  bridge::Bridge* bridge;
  bool automation;                        // the web view is driven by WebKitWebDriver
  bool developer_tools;                   // a development build: the web view has its inspector
  bool freeze_prototype;                  // Object.prototype is frozen before the page's scripts
  std::string page_base;                  // relative window addresses resolve against this origin
  std::string start_address;              // when set, every window opens this address instead
  std::vector<std::string> page_scripts;  // after the bridge's, in the page's world
};

// Creates, shows and loads one window of the configuration. The application owns it.
WebKitWebView* open_window(GtkApplication* app, const WindowConfig& config,
                           const WindowServices& services);

}  // namespace shell
