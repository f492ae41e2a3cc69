/*
 * Builds the modal dialog in which a person enters, replaces or forgets the weather key, and the
 * menu item and action that open it. Each edit runs the key check again, which sets the reason
 * text and whether Save can be pressed. Save and Forget hand the work to the KeyStore with a
 * callback that closes the dialog or shows the failure. The state shared by these handlers is
 * owned by the dialog, so it goes when the dialog does.
 */
#include "key_dialog.h"

#include <string>
#include <string_view>

#include "base/c_data.h"
#include "base/signal.h"
#include "i18n.h"
#include "rules/weather_key.h"

namespace shell {
namespace {

// GTK's own response numbers are negative, so 1 cannot clash with them.
enum Response { kSave = GTK_RESPONSE_ACCEPT, kCancel = GTK_RESPONSE_CANCEL, kForget = 1 };

const char* reason(rules::KeyProblem problem) {
  switch (problem) {
    case rules::KeyProblem::Empty:
      return _("Enter the key: 32 characters.");
    case rules::KeyProblem::TooShort:
      return _("Too short: a key has 32 characters.");
    case rules::KeyProblem::TooLong:
      return _("Too long: a key has 32 characters.");
    case rules::KeyProblem::Uppercase:
      return _("Use lowercase letters: a key has no capitals.");
    case rules::KeyProblem::NotHexadecimal:
      return _("A key has only the digits 0 to 9 and the letters a to f.");
  }
  return "";
}

// Belongs to the dialog.
struct DialogState {
  // Shared, so the store outlives the application's other references while a dialog is open.
  std::shared_ptr<KeyStore> store;
  // This and the two widgets below are borrowed: the state belongs to the dialog that contains
  // them.
  GtkDialog* dialog;
  GtkEntry* entry;
  GtkLabel* reason;
  bool busy = false;  // a save or forget is under way
};

// Save is available only when the key has no problem and the store is not at work. Any text in the
// label is replaced, an earlier failure included.
void show_reason(DialogState& state) {
  const auto problem = rules::weather_key_problem(gtk_entry_get_text(state.entry));
  gtk_label_set_text(state.reason, problem ? reason(*problem) : "");
  gtk_dialog_set_response_sensitive(state.dialog, kSave, !problem && !state.busy);
}

// The dialog closes once the store is done; a failure stays in it, where the reason goes.
KeyStore::Done close_when_done(DialogState& state) {
  // While this is set, on_response ignores further answers, so a second save or forget cannot
  // start.
  state.busy = true;
  gtk_widget_set_sensitive(GTK_WIDGET(state.entry), FALSE);
  // The dialog can go before the store is done, for instance with its parent window. The callback
  // therefore holds it weakly and touches the state, which dies with it, only once the dialog is
  // known to be alive.
  auto dialog = std::make_shared<WeakRef<GtkWidget>>(GTK_WIDGET(state.dialog));
  return [dialog, state = &state](std::optional<std::string> failure) {
    auto alive = dialog->get();
    if (!alive) return;
    if (!failure) {
      gtk_widget_destroy(alive.get());
      return;
    }
    // The order matters: busy is cleared first, or show_reason would leave Save disabled, and the
    // failure is written last, or show_reason would replace it. It then stays until the next edit
    // or attempt.
    state->busy = false;
    gtk_widget_set_sensitive(GTK_WIDGET(state->entry), TRUE);
    show_reason(*state);
    gtk_label_set_text(state->reason, failure->c_str());
  };
}

void on_response(GtkDialog* dialog, int response, DialogState* state) {
  if (state->busy) return;
  if (response == kSave) {
    const std::string key = gtk_entry_get_text(state->entry);
    if (rules::weather_key_problem(key)) return;  // Enter with a key that does not fit
    state->store->save(key, close_when_done(*state));
  } else if (response == kForget) {
    state->store->forget(close_when_done(*state));
  } else {
    // Cancel, Escape and closing the window all end here, with nothing stored.
    gtk_widget_destroy(GTK_WIDGET(dialog));
  }
}

void toggle_reveal(GtkEntry* entry, GtkEntryIconPosition, GdkEvent*, gpointer) {
  // The new state is the opposite of the present one; the icon and its tooltip then name what the
  // next press will do.
  const bool shown = !gtk_entry_get_visibility(entry);
  gtk_entry_set_visibility(entry, shown);
  gtk_entry_set_icon_from_icon_name(entry, GTK_ENTRY_ICON_SECONDARY,
                                    shown ? "view-conceal-symbolic" : "view-reveal-symbolic");
  gtk_entry_set_icon_tooltip_text(entry, GTK_ENTRY_ICON_SECONDARY,
                                  shown ? _("Hide the key") : _("Show the key"));
}

GtkWidget* wrapped_label(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  // Without a width limit a wrapping label still asks for a very wide line, and the window, which
  // cannot be resized, would follow it.
  gtk_label_set_max_width_chars(GTK_LABEL(label), 50);
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  return label;
}

}  // namespace

void open_key_dialog(GtkWindow* parent, const std::shared_ptr<KeyStore>& store) {
  GtkWidget* dialog = gtk_dialog_new();
  gtk_window_set_title(GTK_WINDOW(dialog), _("Weather Service Key"));
  gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
  // Forget is offered only when there is a key to forget.
  if (store->has_key()) gtk_dialog_add_button(GTK_DIALOG(dialog), _("_Forget"), kForget);
  gtk_dialog_add_button(GTK_DIALOG(dialog), _("_Cancel"), kCancel);
  gtk_dialog_add_button(GTK_DIALOG(dialog), _("_Save"), kSave);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), kSave);

  GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
  gtk_container_set_border_width(GTK_CONTAINER(content), 12);
  gtk_box_set_spacing(GTK_BOX(content), 8);

  GtkWidget* intro = wrapped_label(
      store->has_key() ? _("A key is kept. Enter a new one to replace it, or forget it.")
                       : _("Vintrel shows the weather with your own OpenWeatherMap key."));
  gtk_box_pack_start(GTK_BOX(content), intro, FALSE, FALSE, 0);

  GtkWidget* field = gtk_label_new_with_mnemonic(_("_Key:"));
  gtk_label_set_xalign(GTK_LABEL(field), 0);
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_visibility(GTK_ENTRY(entry), FALSE);
  gtk_entry_set_input_purpose(GTK_ENTRY(entry), GTK_INPUT_PURPOSE_PASSWORD);
  // Well above the 32 characters of a key, so that a pasted text of 40 stays whole and is reported
  // as too long instead of being cut silently to 32.
  gtk_entry_set_max_length(GTK_ENTRY(entry), 256);
  gtk_entry_set_width_chars(GTK_ENTRY(entry), 34);
  // Enter in the entry triggers the default response set above, which is Save.
  gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
  gtk_entry_set_icon_from_icon_name(GTK_ENTRY(entry), GTK_ENTRY_ICON_SECONDARY,
                                    "view-reveal-symbolic");
  gtk_entry_set_icon_tooltip_text(GTK_ENTRY(entry), GTK_ENTRY_ICON_SECONDARY, _("Show the key"));
  gtk_label_set_mnemonic_widget(GTK_LABEL(field), entry);
  base::connect(GTK_ENTRY(entry), "icon-press", toggle_reveal, nullptr);
  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
  gtk_box_pack_start(GTK_BOX(row), field, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(row), entry, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(content), row, FALSE, FALSE, 0);

  GtkWidget* reason_label = wrapped_label("");
  gtk_style_context_add_class(gtk_widget_get_style_context(reason_label), "dim-label");
  gtk_box_pack_start(GTK_BOX(content), reason_label, FALSE, FALSE, 0);

  // The address is a constant of ours; the text around it is translated.
  const std::string link = formatted(_("Get a key at <a href=\"%s\">openweathermap.org</a>."),
                                     std::string(rules::kWeatherKeyPage).c_str());
  // Starts without text because the label's content is set as markup below, which makes the
  // address a link.
  GtkWidget* where = wrapped_label(nullptr);
  gtk_label_set_markup(GTK_LABEL(where), link.c_str());
  gtk_box_pack_start(GTK_BOX(content), where, FALSE, FALSE, 0);
  if (!store->keyring()) {
    gtk_box_pack_start(
        GTK_BOX(content),
        wrapped_label(_("No keyring is available: the key is kept until Vintrel is closed.")),
        FALSE, FALSE, 0);
  }

  auto state = std::make_unique<DialogState>(DialogState{.store = store,
                                                         .dialog = GTK_DIALOG(dialog),
                                                         .entry = GTK_ENTRY(entry),
                                                         .reason = GTK_LABEL(reason_label)});
  // Stays valid after the state is moved into the dialog's data, because only the owner changes,
  // not the object. The signal handlers below use it.
  DialogState* raw = state.get();
  // The dialog's own state goes with the dialog.
  g_object_set_data_full(G_OBJECT(dialog), "vintrel-key-dialog",
                         base::give_c_data(std::move(state)), base::drop_c_data<DialogState>);
  base::connect(
      GTK_EDITABLE(entry), "changed", +[](GtkEditable*, DialogState* s) { show_reason(*s); }, raw);
  base::connect(GTK_DIALOG(dialog), "response", on_response, raw);
  // Run once by hand, since no "changed" signal has come yet: the empty entry gets its reason and
  // Save starts disabled.
  show_reason(*raw);
  gtk_widget_show_all(dialog);
  gtk_widget_grab_focus(entry);
}

// Puts the item at the top of the bar's first submenu. A bar that is empty, or whose first entry
// has no editable submenu, is left unchanged.
void add_key_menu_item(GMenu* bar) {
  auto first = adopt(g_menu_model_get_item_link(G_MENU_MODEL(bar), 0, G_MENU_LINK_SUBMENU));
  if (!first || !G_IS_MENU(first.get())) return;
  // The "app." prefix leads to the action that install_key_action adds to the application.
  g_menu_prepend(G_MENU(first.get()), _("Weather Service _Key…"), "app.weather-key");
}

// The action holds the store weakly, so it does not keep it alive: once the store is gone,
// activating the item does nothing.
void install_key_action(GtkApplication* app, const std::shared_ptr<KeyStore>& store) {
  using Weak = std::weak_ptr<KeyStore>;
  auto action = adopt(g_simple_action_new("weather-key", nullptr));
  auto held = std::make_unique<Weak>(store);
  Weak* weak = held.get();
  // The weak pointer is owned by the action, so it lasts as long as the handler that receives it.
  g_object_set_data_full(G_OBJECT(action.get()), "vintrel-key-store",
                         base::give_c_data(std::move(held)), base::drop_c_data<Weak>);
  base::connect(
      action.get(), "activate",
      +[](GSimpleAction*, GVariant*, Weak* weak) {
        auto store = weak->lock();
        auto* app = GTK_APPLICATION(g_application_get_default());
        // The active window can be null; the dialog then simply opens without a parent.
        if (store && app) open_key_dialog(gtk_application_get_active_window(app), store);
      },
      weak);
  // The application takes its own reference, so the action outlives the local one dropped here.
  g_action_map_add_action(G_ACTION_MAP(app), G_ACTION(action.get()));
}

}  // namespace shell
