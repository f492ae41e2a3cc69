/*
 * Carries a launcher's token from the environment to GDK, in two steps because the setters need an
 * open display.
 */
#include "activation_token.h"

#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>

namespace shell {

std::string take_activation_token() {
  const char* token = g_getenv("XDG_ACTIVATION_TOKEN");
  const char* startup_id = g_getenv("DESKTOP_STARTUP_ID");
  std::string taken;
  if (token != nullptr && (startup_id == nullptr || *startup_id == '\0')) taken = token;
  // Must follow the copy into `taken`: `token` points into the environment, and unsetting may
  // invalidate it.
  g_unsetenv("XDG_ACTIVATION_TOKEN");
  return taken;
}

void use_activation_token(GdkDisplay* display, const std::string& token) {
  // An environment value can hold any bytes, while GDK expects UTF-8 here.
  if (token.empty() || !g_utf8_validate(token.c_str(), -1, nullptr)) return;
  if (GDK_IS_X11_DISPLAY(display)) {
    gdk_x11_display_set_startup_notification_id(display, token.c_str());
  } else if (GDK_IS_WAYLAND_DISPLAY(display)) {
    gdk_wayland_display_set_startup_notification_id(display, token.c_str());
  }
}

}  // namespace shell
