#pragma once

#include <array>

#include <gtk/gtk.h>

namespace shell {

// Ends the application the way Quit does when the session asks the process to end: SIGTERM
// (logout, shutdown, a service manager's stop), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal gone).
class QuitOnSignals {
 public:
  explicit QuitOnSignals(GtkApplication* app);
  QuitOnSignals(const QuitOnSignals&) = delete;
  QuitOnSignals& operator=(const QuitOnSignals&) = delete;
  ~QuitOnSignals();

 private:
  std::array<guint, 3> sources_{};
};

}  // namespace shell
