#pragma once

#include <span>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "bridge/bridge.h"
#include "release.h"
#include "shell/config.h"

namespace shell {

class KeyStore;

// What a window needs from the running application.
struct WindowServices {
  WebKitWebContext* context;
  GMenuModel* menu;  // none until GTK has started the application
  bridge::Bridge* bridge;
  bool automation;            // the web view is driven by WebKitWebDriver
  bool developer_tools;       // a development build: the web view has its inspector
  bool freeze_prototype;      // Object.prototype is frozen before the page's scripts
  std::string page_base;      // relative window addresses resolve against this origin
  std::string start_address;  // when set, every window opens this address instead
  std::span<const std::string> page_scripts;  // after the bridge's, in the page's world
  KeyStore* weather_key = nullptr;            // a build without a key: the key's info bar
};

// The web view of one window of the configuration, already loading its page. It is made before
// its window, so that the web process starts up while GTK starts the application and makes the
// window.
Owned<WebKitWebView> load_view(const WindowConfig& config, const WindowServices& services);

// Makes and shows one window of the configuration around a view from load_view. The
// application owns the window, and the window the view.
void open_window(GtkApplication* app, const WindowConfig& config, const WindowServices& services,
                 WebKitWebView* view);

}  // namespace shell
