#pragma once

#include <gdk/gdk.h>
#include <gio/gio.h>

using Display = struct _XDisplay;

namespace shell {

// The display going away (the X server ends, the session closes, the connection is killed)
// ends the application as Quit does, so that what the plugins hold is still saved, instead of
// GDK's exit with status 1. One line on standard error says so. On X the connection's I/O
// error is caught; elsewhere the display's "closed" signal. Lives as long as the event loop.
class DisplayLoss {
 public:
  DisplayLoss(GdkDisplay* display, GApplication* app);
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;
  ~DisplayLoss();

  // Whether the display went away: nothing may be drawn or torn down on it any more.
  bool lost() const noexcept { return lost_; }

 private:
  void on_lost();

  GdkDisplay* display_;
  GApplication* app_;
  int (*old_io_error_)(Display*) = nullptr;
  gulong closed_ = 0;
  bool lost_ = false;
};

}  // namespace shell
