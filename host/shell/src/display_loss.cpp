#include "display_loss.h"

#include <cstdio>

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include "base/signal.h"

namespace shell {
namespace {

// GDK's own handler exits at once. Returning lets Xlib go on to the exit handler below, which
// marks the connection dead and returns too: every later call on it fails without waiting.
int ignore_io_error(Display*) {
  return 0;
}

}  // namespace

DisplayLoss::DisplayLoss(GdkDisplay* display, GApplication* app) : display_(display), app_(app) {
  closed_ = base::connect(
      display, "closed", +[](GdkDisplay*, gboolean, DisplayLoss* self) { self->on_lost(); }, this);
  if (GDK_IS_X11_DISPLAY(display)) {
    old_io_error_ = XSetIOErrorHandler(ignore_io_error);
    XSetIOErrorExitHandler(
        gdk_x11_display_get_xdisplay(display),
        +[](Display*, void* self) { static_cast<DisplayLoss*>(self)->on_lost(); }, this);
  }
}

DisplayLoss::~DisplayLoss() {
  if (lost_) return;
  g_signal_handler_disconnect(display_, closed_);
  if (GDK_IS_X11_DISPLAY(display_)) {
    XSetIOErrorExitHandler(gdk_x11_display_get_xdisplay(display_), nullptr, nullptr);
    XSetIOErrorHandler(old_io_error_);
  }
}

void DisplayLoss::on_lost() {
  if (lost_) return;
  lost_ = true;
  std::fprintf(stderr, "vintrel: the display was lost; saving and quitting\n");
  // Not through the windows: closing them would talk to the display.
  g_application_quit(app_);
}

}  // namespace shell
