#pragma once

#include <string_view>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "release.h"

namespace shell {

// The standard application menu: the application's own entry with About, the keyboard
// shortcuts and Quit, Edit working on the
// page, and Window.
Owned<GMenu> standard_menu(std::string_view app_name);

// The "app." actions; the shortcuts window lists those of `menu`, which outlives them.
void install_app_actions(GtkApplication* app, GMenuModel* menu);

// The "win." actions, working on the window's web view.
void install_window_actions(GtkApplicationWindow* window, WebKitWebView* view);

// Whether `key` is one of the Edit menu's shortcuts, which the page's editing carries out itself
// (Ctrl+V pastes in the page without the window's help).
bool edits_page(const GdkEventKey& key);

}  // namespace shell
