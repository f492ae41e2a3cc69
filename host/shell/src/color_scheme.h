#pragma once

#include <gtk/gtk.h>

#include "release.h"

namespace shell {

// Follows the desktop's colour scheme for GTK's dark variant, and through it the web view's
// `prefers-color-scheme`: the Settings portal's org.freedesktop.appearance color-scheme, read at
// the start and followed while it runs (prefer dark is dark), and a high-contrast inverse theme,
// which is dark too. Without a portal nothing changes. One per application, made after GTK has
// started; a theme fixed in the configuration makes none.
class ColorScheme {
 public:
  ColorScheme();
  ColorScheme(const ColorScheme&) = delete;
  ColorScheme& operator=(const ColorScheme&) = delete;
  ~ColorScheme();

 private:
  static void on_bus(GObject*, GAsyncResult* result, gpointer self);
  static void on_read(GObject* bus, GAsyncResult* result, gpointer self);
  static void on_changed(GDBusConnection*, const char*, const char*, const char*, const char*,
                         GVariant* parameters, gpointer self);
  static void on_theme(GtkSettings*, GParamSpec*, gpointer self);
  void read(const char* method);
  void take(GVariant* value);
  void apply() const;

  Owned<GCancellable> cancel_;
  Owned<GDBusConnection> bus_;
  unsigned subscription_ = 0;
  gulong theme_handler_ = 0;
  gboolean own_preference_ = FALSE;  // GTK's, before the desktop's was known
  bool portal_dark_ = false;
  bool read_one_ = true;  // ReadOne is asked first
};

}  // namespace shell
