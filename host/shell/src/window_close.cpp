// Closing the window first waits for its page to have handled every input it was sent (the web
// view may still hold key events it has not handed over yet), so that what the last key press
// stored (the saved city) has reached the web view's storage before the window, and then the
// process, go away. A page that does not answer in time does not keep the window open: one line
// says that it closed without waiting.

#include <cstdio>

#include "base/signal.h"
#include "window.h"

namespace shell {
namespace {

// How long a close waits for the page: a page that answers gets 2 s; one that stopped answering
// (a shortcut the window ran for it after 1.5 s) 1 s more, so that a hung page still ends the
// app within 3 s of the key.
constexpr unsigned kCloseWaitMs = 2000;
constexpr unsigned kSilentCloseWaitMs = 1000;

}  // namespace

void Window::close_after_page() {
  base::connect(GTK_WIDGET(window_.get()), "delete-event", on_delete, this);
}

gboolean Window::on_delete(GtkWidget*, GdkEvent*, Window* self) {
  return self->keep_open() ? TRUE : FALSE;
}

bool Window::keep_open() {
  switch (closing_) {
    case Closing::done:
      return false;
    case Closing::waiting:
      return true;
    case Closing::open:
      break;
  }
  // No page to wait for: its web process has ended.
  if (page_ == Page::ended) {
    closing_ = Closing::done;
    return false;
  }
  closing_ = Closing::waiting;
  keys_seen_.reset();
  ask_keys_seen();
  const unsigned wait = page_takes_keys() ? kCloseWaitMs : kSilentCloseWaitMs;
  after(wait, [wait](Window& w) {
    if (w.closing_ != Closing::waiting) return;
    std::fprintf(stderr, "vintrel: the page did not answer within %u ms; closing without it\n",
                 wait);
    w.finish_close();
  });
  return true;
}

// The web view hands the page one key event at a time, the next once the page has taken the
// one before, and a script's answer comes after every event the page took before it. So while
// key events are still queued, each answer finds more of them taken than the one before; two
// answers alike mean none were left.
void Window::ask_keys_seen() {
  run_script(kKeyCountQuery, [](Window& w, JSCValue* value) {
    if (w.closing_ != Closing::waiting) return;
    if (value == nullptr || !jsc_value_is_number(value)) return w.finish_close();
    const double seen = jsc_value_to_double(value);
    if (w.keys_seen_ == seen) return w.finish_close();
    w.keys_seen_ = seen;
    w.ask_keys_seen();
  });
}

void Window::finish_close() {
  if (closing_ == Closing::done) return;
  closing_ = Closing::done;
  gtk_window_close(window_.get());
}

}  // namespace shell
