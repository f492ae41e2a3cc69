#pragma once

#include <array>

#include <gtk/gtk.h>

namespace shell {

// Ends the application the way Quit does when the session asks the process to end: SIGTERM
// (logout, shutdown, a service manager's stop), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal gone). Made first of all, so that no signal takes its default action during the
// start; a signal is handled once the event loop runs, and before an application is there to
// quit, it ends the process with status 0 (nothing is there to save).
class QuitOnSignals {
 public:
  QuitOnSignals();
  QuitOnSignals(const QuitOnSignals&) = delete;
  QuitOnSignals& operator=(const QuitOnSignals&) = delete;
  ~QuitOnSignals();

  void quit(GApplication* app) noexcept { app_ = app; }

 private:
  static gboolean on_signal(gpointer self);

  GApplication* app_ = nullptr;
  std::array<guint, 3> sources_{};
};

}  // namespace shell
