/*
 * Turns four tables of entries into the application's menu bar, its keyboard accelerators and the
 * actions behind them. Menu items, accelerators and handlers meet only through action names, so a
 * name in a table must match one installed here. The "app." actions go on the application and the
 * "win." actions on a window, where they work on its web view or on the window itself. The table
 * of edit entries also supplies the editing commands and the test of whether a key press belongs
 * to the page's own editing.
 */
#include "menu.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "about.h"
#include "base/signal.h"
#include "i18n.h"
#include "shortcuts_window.h"
#include "zoom.h"

namespace shell {
namespace {

struct Entry {
  const char* label;  // untranslated, shown through _()
  // A detailed action name: it may carry a parameter in brackets, as "win.zoom(-1)" does.
  const char* action;
  std::array<const char*, 3> accels;  // the first is the one the menu shows; null-terminated
  const char* edit = nullptr;         // the web view's editing command, for the Edit menu's actions
};

constexpr std::string_view kWindowScope = "win.";

constexpr std::array kAppEntries{
    Entry{N_("_About Vintrel"), "app.about", {"F1"}},
    Entry{N_("_Keyboard Shortcuts"), "app.shortcuts", {"<Control>question"}},
    Entry{N_("_Quit"), "app.quit", {"<Control>q"}},
};
// The one list of the edit actions: menu, shortcuts, actions and editing commands.
constexpr std::array kEditEntries{
    Entry{N_("_Undo"), "win.undo", {"<Control>z"}, WEBKIT_EDITING_COMMAND_UNDO},
    Entry{N_("_Redo"), "win.redo", {"<Control><Shift>z"}, WEBKIT_EDITING_COMMAND_REDO},
    Entry{N_("Cu_t"), "win.cut", {"<Control>x"}, WEBKIT_EDITING_COMMAND_CUT},
    Entry{N_("_Copy"), "win.copy", {"<Control>c"}, WEBKIT_EDITING_COMMAND_COPY},
    Entry{N_("_Paste"), "win.paste", {"<Control>v"}, WEBKIT_EDITING_COMMAND_PASTE},
    Entry{N_("Select _All"), "win.select-all", {"<Control>a"}, WEBKIT_EDITING_COMMAND_SELECT_ALL},
};
// One action, its parameter the steps (0: back to 100 %). Ctrl+= is where Ctrl+plus is on most
// layouts without Shift.
constexpr std::array kViewEntries{
    Entry{N_("Zoom _In"), "win.zoom(1)", {"<Control>plus", "<Control>equal", "<Control>KP_Add"}},
    Entry{N_("Zoom _Out"), "win.zoom(-1)", {"<Control>minus", "<Control>KP_Subtract"}},
    Entry{N_("_Actual Size"), "win.zoom(0)", {"<Control>0", "<Control>KP_0"}},
};
constexpr std::array kWindowEntries{
    Entry{N_("_Minimize"), "win.minimize", {"<Control>m"}},
    Entry{N_("_Close"), "win.close", {"<Control>w"}},
};

Owned<GMenu> section(std::span<const Entry> entries) {
  auto menu = adopt(g_menu_new());
  for (const Entry& e : entries) {
    // GIO splits a detailed name here: "win.zoom(1)" becomes the action win.zoom with the int32
    // target 1.
    auto item = adopt(g_menu_item_new(_(e.label), e.action));
    g_menu_append_item(menu.get(), item.get());
  }
  return menu;
}

// Accelerators belong to the detailed name, so Ctrl+minus activates win.zoom with -1 and Ctrl+0
// activates it with 0.
void set_accels(GtkApplication* app, std::span<const Entry> entries) {
  for (const Entry& e : entries)
    gtk_application_set_accels_for_action(app, e.action, e.accels.data());
}

void quit(GSimpleAction*, GVariant*, gpointer app) {
  // Closing every window ends the application the same way closing the last one by hand
  // does, and gives each page the same chance to finish what it was storing.
  std::vector<Owned<GtkWindow>> windows;
  // The windows are collected with a reference each before the first is closed, because GTK owns
  // this list and changes it as windows go.
  for (GList* w = gtk_application_get_windows(GTK_APPLICATION(app)); w != nullptr; w = w->next) {
    windows.push_back(retain(GTK_WINDOW(w->data)));
  }
  for (const auto& window : windows) gtk_window_close(window.get());
}

// The action's name within the window's scope: "undo" for "win.undo".
const char* window_action_name(const Entry& e) {
  // Skips the four characters of "win.", so only entries in that scope may be passed; the result
  // points into the entry's literal and stays valid.
  return e.action + kWindowScope.size();
}

// One handler serves every edit action: the name of the activated action finds the entry, and with
// it the command for the view passed as user data.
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
  // The name keeps its letters; its mnemonic is the one letter no other menu's takes.
  std::string title(app_name.substr(0, 1));
  // The underscore goes before the second letter: "Abc" becomes "A_bc". An empty name gives an
  // empty title.
  if (!app_name.empty()) title.append("_").append(app_name.substr(1));
  g_menu_append_submenu(bar.get(), title.c_str(), G_MENU_MODEL(section(kAppEntries).get()));
  g_menu_append_submenu(bar.get(), _("_Edit"), G_MENU_MODEL(section(kEditEntries).get()));
  g_menu_append_submenu(bar.get(), _("_View"), G_MENU_MODEL(section(kViewEntries).get()));
  g_menu_append_submenu(bar.get(), _("_Window"), G_MENU_MODEL(section(kWindowEntries).get()));
  return bar;
}

void install_app_actions(GtkApplication* app, GMenuModel* menu) {
  const GActionEntry entries[] = {
      {"quit", quit, nullptr, nullptr, nullptr, {}},
      {"about",
       [](GSimpleAction*, GVariant*, gpointer a) {
         if (GtkWindow* w = gtk_application_get_active_window(GTK_APPLICATION(a))) show_about(w);
       },
       nullptr,
       nullptr,
       nullptr,
       {}}};
  g_action_map_add_action_entries(G_ACTION_MAP(app), entries, G_N_ELEMENTS(entries), app);
  // Kept apart from the entries above because its user data is the menu rather than the
  // application, which the handler therefore gets from GIO's default application.
  const GActionEntry shortcuts[] = {{"shortcuts",
                                     [](GSimpleAction*, GVariant*, gpointer m) {
                                       auto* a = GTK_APPLICATION(g_application_get_default());
                                       if (GtkWindow* w = gtk_application_get_active_window(a)) {
                                         show_shortcuts(a, w, G_MENU_MODEL(m));
                                       }
                                     },
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     {}}};
  g_action_map_add_action_entries(G_ACTION_MAP(app), shortcuts, G_N_ELEMENTS(shortcuts), menu);
  set_accels(app, kAppEntries);
  // Accelerators are set on the application even for "win." actions; GTK looks the action up in
  // the window that has the focus.
  set_accels(app, kEditEntries);
  set_accels(app, kViewEntries);
  set_accels(app, kWindowEntries);
}

void install_window_actions(GtkApplicationWindow* window, WebKitWebView* view) {
  // Sized and filled from the table, so a new edit entry gets its action without a change here.
  std::array<GActionEntry, kEditEntries.size()> edits{};
  for (std::size_t i = 0; i < kEditEntries.size(); ++i) {
    edits[i] = {window_action_name(kEditEntries[i]), edit, nullptr, nullptr, nullptr, {}};
  }
  g_action_map_add_action_entries(G_ACTION_MAP(window), edits.data(),
                                  static_cast<gint>(edits.size()), view);
  const GActionEntry zoom[] = {{"zoom",
                                [](GSimpleAction*, GVariant* steps, gpointer v) {
                                  // The declared parameter type "i" makes the value an int32; Zoom
                                  // Out passes -1, for example, and Actual Size 0.
                                  zoom_by(WEBKIT_WEB_VIEW(v), g_variant_get_int32(steps));
                                },
                                "i",
                                nullptr,
                                nullptr,
                                {}}};
  g_action_map_add_action_entries(G_ACTION_MAP(window), zoom, G_N_ELEMENTS(zoom), view);
  const GActionEntry controls[] = {
      {"minimize",
       [](GSimpleAction*, GVariant*, gpointer w) { gtk_window_iconify(GTK_WINDOW(w)); },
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
}

bool edits_page(const GdkEventKey& key) {
  // Drops Caps Lock, Num Lock and the like, which would otherwise spoil the exact comparison
  // below.
  const guint modifiers = key.state & gtk_accelerator_get_default_mod_mask();
  // With Shift held the key arrives as a capital: Ctrl+Shift+Z gives Z, lowered to z, and matches
  // Redo but not Undo, which wants Control alone.
  const guint keyval = gdk_keyval_to_lower(key.keyval);
  for (const Entry& e : kEditEntries) {
    for (const char* accel : e.accels) {
      if (accel == nullptr) break;
      guint accel_key = 0;
      GdkModifierType accel_mods{};
      gtk_accelerator_parse(accel, &accel_key, &accel_mods);
      if (accel_key == keyval && accel_mods == modifiers) return true;
    }
  }
  return false;
}

}  // namespace shell
