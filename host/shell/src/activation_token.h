#pragma once

#include <string>

#include <gdk/gdk.h>

namespace shell {

// The activation token a launcher hands the program. GTK takes one given as DESKTOP_STARTUP_ID
// itself (on X11 a startup notification id, on Wayland an xdg-activation token), reading it when
// its library loads. A Wayland launcher may give it as XDG_ACTIVATION_TOKEN alone, which GTK 3
// does not read: this takes that one out of the environment, so that no child process inherits
// a spent token, and gives it back (empty when there is none, or GTK has one already). Before
// GTK opens the display.
std::string take_activation_token();

// Gives GTK the token taken above for the display it has opened; the first window presented
// answers it, and the launcher's feedback ends.
void use_activation_token(GdkDisplay* display, const std::string& token);

}  // namespace shell
