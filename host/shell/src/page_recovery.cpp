#include "page_recovery.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <utility>

#include "base/signal.h"
#include "i18n.h"
#include "page_keys.h"
#include "release.h"

namespace shell {
namespace {

constexpr std::size_t kReloadsPerMinute = 3;
constexpr gint64 kMinute = G_USEC_PER_SEC * 60;
constexpr char kStateKey[] = "vintrel-recovery";
// A signal to the whole process group (Ctrl+C in a terminal) ends the web process at the same
// moment as it asks the application to quit; the verdict waits this long for the quit to begin.
constexpr guint kVerdictDelayMs = 300;

struct Recovery {
  std::string address;
  std::deque<gint64> ends;        // the last minute's, oldest first
  bool running = true;            // a web process runs the page (or is starting to)
  bool closing = false;           // the window is on its way out: no more reloads
  GtkWidget* fallback = nullptr;  // owned by the window, once there is one
  GtkWidget* reload = nullptr;    // the fallback's first button
};

// Null for a view that recover_page was never called on; callers check for that.
Recovery* recovery(WebKitWebView* view) {
  return static_cast<Recovery*>(g_object_get_data(G_OBJECT(view), kStateKey));
}

const char* describe(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "it crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "it exceeded its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return "it was ended on request";
  }
  return "for an unknown reason";
}

// Shared by the automatic reload and the button. It loads the address given at the start, not the
// one the page had moved to since.
void load_again(WebKitWebView* view, Recovery& state) {
  state.running = true;
  page_restarted(view);
  if (state.fallback != nullptr) gtk_widget_set_visible(state.fallback, FALSE);
  gtk_widget_set_visible(GTK_WIDGET(view), TRUE);
  webkit_web_view_load_uri(view, state.address.c_str());
}

struct Ended {
  explicit Ended(WebKitWebView* v, WebKitWebProcessTerminationReason r) : view(v), reason(r) {}
  WeakRef<WebKitWebView> view;
  WebKitWebProcessTerminationReason reason;
};

void verdict(WebKitWebView* view, WebKitWebProcessTerminationReason reason) {
  Recovery* state = recovery(view);
  // A web process that ends while the window closes ends with it.
  if (state == nullptr || state->closing || state->running) return;
  const gint64 now = g_get_monotonic_time();
  while (!state->ends.empty() && now - state->ends.front() > kMinute) state->ends.pop_front();
  state->ends.push_back(now);
  const bool again = state->ends.size() <= kReloadsPerMinute || state->fallback == nullptr;
  std::fprintf(
      stderr, "vintrel: the page's web process ended: %s; %s\n", describe(reason),
      again ? "loading the page again" : "it keeps ending, so the window waits for Reload");
  if (again) {
    load_again(view, *state);
  } else {
    gtk_widget_set_visible(GTK_WIDGET(view), FALSE);
    gtk_widget_set_visible(state->fallback, TRUE);
    gtk_widget_grab_focus(state->reload);
  }
  release_held_key(view);  // last: the shortcut may close the window
}

void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
  Recovery* state = recovery(view);
  if (state == nullptr) return;
  state->running = false;
  g_timeout_add_once(
      kVerdictDelayMs,
      [](gpointer data) {
        const std::unique_ptr<Ended> ended(static_cast<Ended*>(data));
        if (auto view = ended->view.get()) verdict(view.get(), ended->reason);
      },
      std::make_unique<Ended>(view, reason).release());
}

}  // namespace

void recover_page(WebKitWebView* view, std::string address) {
  auto state = std::make_unique<Recovery>();
  state->address = std::move(address);
  // From here the view owns the state, and the lambda deletes it along with the view.
  g_object_set_data_full(G_OBJECT(view), kStateKey, state.release(),
                         [](gpointer p) { std::unique_ptr<Recovery>(static_cast<Recovery*>(p)); });
  base::connect(view, "web-process-terminated", on_terminated, nullptr);
  hold_shortcut_keys(view);
}

void add_fallback_view(GtkWidget* box, WebKitWebView* view) {
  Recovery* state = recovery(view);
  if (state == nullptr) return;
  GtkWidget* fallback = gtk_box_new(GTK_ORIENTATION_VERTICAL, 12);
  gtk_widget_set_valign(fallback, GTK_ALIGN_CENTER);
  gtk_widget_set_halign(fallback, GTK_ALIGN_CENTER);
  gtk_widget_set_vexpand(fallback, TRUE);
  GtkWidget* text = gtk_label_new(_("The page stopped working."));
  GtkWidget* buttons = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  gtk_widget_set_halign(buttons, GTK_ALIGN_CENTER);
  GtkWidget* reload = gtk_button_new_with_mnemonic(_("_Reload"));
  GtkWidget* quit = gtk_button_new_with_mnemonic(_("_Quit"));
  gtk_actionable_set_action_name(GTK_ACTIONABLE(quit), "app.quit");
  base::connect(
      GTK_BUTTON(reload), "clicked",
      +[](GtkButton*, WebKitWebView* v) {
        if (Recovery* s = recovery(v)) {
          // Pressing Reload starts the count afresh; with the old ends kept, the very next one
          // could bring the fallback straight back.
          s->ends.clear();
          load_again(v, *s);
          gtk_widget_grab_focus(GTK_WIDGET(v));
        }
      },
      view);
  gtk_box_pack_start(GTK_BOX(buttons), reload, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(buttons), quit, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(fallback), text, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(fallback), buttons, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), fallback, TRUE, TRUE, 0);
  // Shown only in place of the page, not with the rest of the window.
  gtk_widget_show_all(fallback);
  // Has to follow the show_all above, which would otherwise skip the fallback and leave its label
  // and buttons hidden. From here on, a show_all on the box passes it by.
  gtk_widget_set_no_show_all(fallback, TRUE);
  gtk_widget_hide(fallback);
  state->fallback = fallback;
  state->reload = reload;
}

void page_closing(WebKitWebView* view) {
  if (Recovery* state = recovery(view)) state->closing = true;
}

// A view without recovery state is judged by the other two checks alone.
bool page_answers(WebKitWebView* view) {
  const Recovery* state = recovery(view);
  if (state != nullptr && !state->running) return false;
  return page_answering(view) && webkit_web_view_get_is_web_process_responsive(view);
}

}  // namespace shell
