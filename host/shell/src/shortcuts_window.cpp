/*
 * Builds GTK's shortcuts window from a menu model, so the list follows the accelerators set at the
 * moment it is opened. A submenu becomes a group, and an item in it with an accelerator becomes a
 * row; the action's detailed name is what ties the item to the application's accelerators. The
 * inner widgets are created visible, because presenting the window does not show its children.
 */
#include "shortcuts_window.h"

#include <string>
#include <string_view>

#include "i18n.h"
#include "release.h"

namespace shell {
namespace {

// A menu label as it reads, without its mnemonic's marks.
std::string without_mnemonic(std::string_view label) {
  std::string text;
  for (std::size_t i = 0; i < label.size(); ++i) {
    // Skips the underscore and takes the next character as it is: "_Quit" gives "Quit" and "a__b"
    // gives "a_b". An underscore at the very end is dropped, and the break keeps the index in
    // range.
    if (label[i] == '_' && ++i == label.size()) break;
    text += label[i];
  }
  return text;
}

std::string label_of(GMenuModel* model, int item) {
  char* raw = nullptr;
  if (!g_menu_model_get_item_attribute(model, item, G_MENU_ATTRIBUTE_LABEL, "s", &raw)) return {};
  return without_mnemonic(adopt(raw).get());
}

// The item's accelerators, separated by spaces, as GtkShortcutsShortcut takes them.
std::string accelerators_of(GtkApplication* app, GMenuModel* model, int item) {
  char* action = nullptr;
  if (!g_menu_model_get_item_attribute(model, item, G_MENU_ATTRIBUTE_ACTION, "s", &action)) {
    return {};
  }
  // Held to the end of the function, since the raw pointer is still read below.
  const auto owned_action = adopt(action);
  const auto target =
      adopt(g_menu_model_get_item_attribute_value(model, item, G_MENU_ATTRIBUTE_TARGET, nullptr));
  // Accelerators are looked up by action and target together: an action app.theme with the string
  // target dark prints as app.theme::dark, and app.quit without a target stays app.quit.
  const auto detailed = adopt(g_action_print_detailed_name(action, target.get()));
  const auto accels = adopt(gtk_application_get_accels_for_action(app, detailed.get()));
  // F5 and F6 become "F5 F6"; an action without accelerators gives an empty string, which group()
  // skips.
  return accels ? adopt(g_strjoinv(" ", accels.get())).get() : std::string();
}

GtkWidget* group(GtkApplication* app, const std::string& title, GMenuModel* entries) {
  GtkWidget* group = GTK_WIDGET(
      g_object_new(GTK_TYPE_SHORTCUTS_GROUP, "title", title.c_str(), "visible", TRUE, nullptr));
  for (int i = 0; i < g_menu_model_get_n_items(entries); ++i) {
    const std::string accels = accelerators_of(app, entries, i);
    // An item without an action ends here too, and links to sections or deeper submenus are not
    // followed.
    if (accels.empty()) continue;
    GtkWidget* shortcut =
        GTK_WIDGET(g_object_new(GTK_TYPE_SHORTCUTS_SHORTCUT, "title", label_of(entries, i).c_str(),
                                "accelerator", accels.c_str(), "visible", TRUE, nullptr));
    gtk_container_add(GTK_CONTAINER(group), shortcut);
  }
  return group;
}

}  // namespace

void show_shortcuts(GtkApplication* app, GtkWindow* parent, GMenuModel* menu) {
  GtkWidget* section = GTK_WIDGET(g_object_new(GTK_TYPE_SHORTCUTS_SECTION, "section-name",
                                               "shortcuts", "visible", TRUE, nullptr));
  for (int i = 0; i < g_menu_model_get_n_items(menu); ++i) {
    const auto submenu = adopt(g_menu_model_get_item_link(menu, i, G_MENU_LINK_SUBMENU));
    // A top-level item that is no submenu has a null link and adds no group.
    if (submenu) {
      gtk_container_add(GTK_CONTAINER(section), group(app, label_of(menu, i), submenu.get()));
    }
  }
  // Each call makes a new window. GTK owns it until it is destroyed, at the latest together with
  // its parent.
  GtkWidget* window = GTK_WIDGET(
      g_object_new(GTK_TYPE_SHORTCUTS_WINDOW, "title", _("Keyboard Shortcuts"), "modal", FALSE,
                   "transient-for", parent, "destroy-with-parent", TRUE, nullptr));
  gtk_container_add(GTK_CONTAINER(window), section);
  gtk_window_present(GTK_WINDOW(window));
}

}  // namespace shell
