#pragma once

#include <gtk/gtk.h>

namespace shell {

// A GtkShortcutsWindow over `parent` listing every entry of `menu` that has a shortcut in `app`,
// one group per submenu, as the menu names them.
void show_shortcuts(GtkApplication* app, GtkWindow* parent, GMenuModel* menu);

}  // namespace shell
