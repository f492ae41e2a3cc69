#pragma once

#include <memory>

#include <gtk/gtk.h>

#include "key_store.h"

namespace shell {

// The dialog in which a person enters, changes or forgets the weather service key.
void open_key_dialog(GtkWindow* parent, const std::shared_ptr<KeyStore>& store);

// "Weather Service Key…" at the top of the menu bar's first menu, and its action
// ("app.weather-key"), which opens the dialog over the active window.
void add_key_menu_item(GMenu* bar);
void install_key_action(GtkApplication* app, const std::shared_ptr<KeyStore>& store);

}  // namespace shell
