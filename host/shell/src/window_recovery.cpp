// A window's page outlives its web process. When the process ends (a crash, its memory limit,
// the system's out-of-memory killer), one line on standard error says why and the page is loaded
// again, as on a start. A fourth end within a minute stops that: the window shows a small view
// of its own instead, with Reload and Quit, until Reload is pressed. A web process that ends
// while the window closes ends with it: neither reported nor replaced.

#include <cstdio>

#include "base/signal.h"
#include "i18n.h"
#include "window.h"

namespace shell {
namespace {

constexpr std::size_t kReloadsPerMinute = 3;
constexpr gint64 kMinute = G_USEC_PER_SEC * 60;
// A signal to the whole process group (Ctrl+C in a terminal) ends the web process at the same
// moment as it asks the application to quit; the verdict waits this long for the quit to begin.
constexpr unsigned kVerdictDelayMs = 300;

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

}  // namespace

void Window::recover_page() {
  base::connect(view_.get(), "web-process-terminated", on_terminated, this);
}

void Window::on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, Window* self) {
  self->page_ = Page::ended;
  self->after(kVerdictDelayMs, [reason](Window& w) { w.on_ended(reason); });
}

void Window::load_again() {
  page_ = Page::answering;
  ++probe_;  // what was sent to the last process will never answer
  if (fallback_ != nullptr) gtk_widget_set_visible(fallback_, FALSE);
  gtk_widget_set_visible(GTK_WIDGET(view_.get()), TRUE);
  webkit_web_view_load_uri(view_.get(), address_.c_str());
}

void Window::on_ended(WebKitWebProcessTerminationReason reason) {
  // Closing meanwhile, or a new process already started (Reload).
  if (closing_ != Closing::open || page_ != Page::ended) {
    sent_.clear();
    return;
  }
  const gint64 now = g_get_monotonic_time();
  while (!ends_.empty() && now - ends_.front() > kMinute) ends_.pop_front();
  ends_.push_back(now);
  const bool again = ends_.size() <= kReloadsPerMinute || fallback_ == nullptr;
  std::fprintf(
      stderr, "vintrel: the page's web process ended: %s; %s\n", describe(reason),
      again ? "loading the page again" : "it keeps ending, so the window waits for Reload");
  if (again) {
    load_again();
  } else {
    gtk_widget_set_visible(GTK_WIDGET(view_.get()), FALSE);
    gtk_widget_set_visible(fallback_, TRUE);
    gtk_widget_grab_focus(reload_);
  }
  // The keys the ended process held are the window's to run now, and a new process never hands
  // them back. Last: a shortcut may close the window.
  release_keys();
  sent_.clear();
}

void Window::add_fallback_view(GtkWidget* box) {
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
      +[](GtkButton*, Window* self) {
        self->ends_.clear();
        self->load_again();
        gtk_widget_grab_focus(GTK_WIDGET(self->view()));
      },
      this);
  gtk_box_pack_start(GTK_BOX(buttons), reload, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(buttons), quit, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(fallback), text, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(fallback), buttons, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), fallback, TRUE, TRUE, 0);
  // Shown only in place of the page, not with the rest of the window.
  gtk_widget_show_all(fallback);
  gtk_widget_set_no_show_all(fallback, TRUE);
  gtk_widget_hide(fallback);
  fallback_ = fallback;
  reload_ = reload;
}

}  // namespace shell
