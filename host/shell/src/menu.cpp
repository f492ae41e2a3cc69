#include "menu.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace shell {
namespace {

struct Entry {
  const char* label;
  const char* action;
  const char* accel;           // null: no shortcut
  const char* edit = nullptr;  // the web view's editing command, for the Edit menu's actions
};

constexpr std::string_view kWindowScope = "win.";

constexpr std::array kAppEntries{Entry{"_Quit", "app.quit", "<Control>q"}};
// The one list of the edit actions: menu, shortcuts, actions and editing commands.
constexpr std::array kEditEntries{
    Entry{"_Undo", "win.undo", "<Control>z", WEBKIT_EDITING_COMMAND_UNDO},
    Entry{"_Redo", "win.redo", "<Control><Shift>z", WEBKIT_EDITING_COMMAND_REDO},
    Entry{"Cu_t", "win.cut", "<Control>x", WEBKIT_EDITING_COMMAND_CUT},
    Entry{"_Copy", "win.copy", "<Control>c", WEBKIT_EDITING_COMMAND_COPY},
    Entry{"_Paste", "win.paste", "<Control>v", WEBKIT_EDITING_COMMAND_PASTE},
    Entry{"Select _All", "win.select-all", "<Control>a", WEBKIT_EDITING_COMMAND_SELECT_ALL},
};
constexpr std::array kWindowEntries{
    Entry{"_Minimize", "win.minimize", "<Control>m"},
    Entry{"_Close", "win.close", "<Control>w"},
};

template <std::size_t N>
Owned<GMenu> section(const std::array<Entry, N>& entries) {
  auto menu = adopt(g_menu_new());
  for (const Entry& e : entries) {
    auto item = adopt(g_menu_item_new(e.label, e.action));
    g_menu_item_set_attribute(item.get(), "accel", "s", e.accel);
    g_menu_append_item(menu.get(), item.get());
  }
  return menu;
}

// The shortcuts run after the page has seen the key and left it alone, and in the order the
// keys were typed: a Ctrl+Q right after typing must not overtake the last letters.
template <std::size_t N>
void add_shortcuts(GtkShortcutController* controller, const std::array<Entry, N>& entries) {
  for (const Entry& e : entries) {
    gtk_shortcut_controller_add_shortcut(
        controller, gtk_shortcut_new(gtk_shortcut_trigger_parse_string(e.accel),
                                     gtk_named_action_new(e.action)));
  }
}

void quit(GSimpleAction*, GVariant*, gpointer app) {
  // Closing every window ends the application the same way closing the last one by hand
  // does, and gives each page the same chance to finish what it was storing.
  std::vector<Owned<GtkWindow>> windows;
  for (GList* w = gtk_application_get_windows(GTK_APPLICATION(app)); w != nullptr; w = w->next) {
    windows.push_back(retain(GTK_WINDOW(w->data)));
  }
  for (const auto& window : windows) gtk_window_close(window.get());
}

// The action's name within the window's scope: "undo" for "win.undo".
const char* window_action_name(const Entry& e) {
  return e.action + kWindowScope.size();
}

void edit(GSimpleAction* action, GVariant*, gpointer view) {
  const std::string_view name = g_action_get_name(G_ACTION(action));
  for (const Entry& e : kEditEntries) {
    if (name == window_action_name(e)) {
      webkit_web_view_execute_editing_command(WEBKIT_WEB_VIEW(view), e.edit);
    }
  }
}

}  // namespace

Owned<GMenu> standard_menu(std::string_view app_name) {
  auto bar = adopt(g_menu_new());
  const std::string title(app_name);
  g_menu_append_submenu(bar.get(), title.c_str(), G_MENU_MODEL(section(kAppEntries).get()));
  g_menu_append_submenu(bar.get(), "_Edit", G_MENU_MODEL(section(kEditEntries).get()));
  g_menu_append_submenu(bar.get(), "_Window", G_MENU_MODEL(section(kWindowEntries).get()));
  return bar;
}

void install_app_actions(GtkApplication* app) {
  const GActionEntry entries[] = {{"quit", quit, nullptr, nullptr, nullptr, {}}};
  g_action_map_add_action_entries(G_ACTION_MAP(app), entries, G_N_ELEMENTS(entries), app);
}

void install_window_actions(GtkApplicationWindow* window, WebKitWebView* view) {
  std::array<GActionEntry, kEditEntries.size()> edits{};
  for (std::size_t i = 0; i < kEditEntries.size(); ++i) {
    edits[i] = {window_action_name(kEditEntries[i]), edit, nullptr, nullptr, nullptr, {}};
  }
  g_action_map_add_action_entries(G_ACTION_MAP(window), edits.data(),
                                  static_cast<gint>(edits.size()), view);
  const GActionEntry controls[] = {
      {"minimize",
       [](GSimpleAction*, GVariant*, gpointer w) { gtk_window_minimize(GTK_WINDOW(w)); },
       nullptr,
       nullptr,
       nullptr,
       {}},
      {"close",
       [](GSimpleAction*, GVariant*, gpointer w) { gtk_window_close(GTK_WINDOW(w)); },
       nullptr,
       nullptr,
       nullptr,
       {}},
  };
  g_action_map_add_action_entries(G_ACTION_MAP(window), controls, G_N_ELEMENTS(controls), window);

  GtkEventController* shortcuts = gtk_shortcut_controller_new();
  gtk_event_controller_set_propagation_phase(shortcuts, GTK_PHASE_BUBBLE);
  add_shortcuts(GTK_SHORTCUT_CONTROLLER(shortcuts), kAppEntries);
  add_shortcuts(GTK_SHORTCUT_CONTROLLER(shortcuts), kEditEntries);
  add_shortcuts(GTK_SHORTCUT_CONTROLLER(shortcuts), kWindowEntries);
  gtk_widget_add_controller(GTK_WIDGET(window), shortcuts);
}

}  // namespace shell
