// The window keeps the page's area within the configuration's minimum and maximum sizes. The
// windowing system is told them as the window's geometry hints, and a size that breaks them
// anyway is undone.

#include <algorithm>
#include <optional>

#include "base/signal.h"
#include "window.h"

namespace shell {
namespace {

void set_hints(GtkWindow* window, const SizeLimits& limits) {
  GdkGeometry geometry{};
  int hints = 0;
  if (limits.min_width || limits.min_height) {
    hints |= GDK_HINT_MIN_SIZE;
    geometry.min_width = limits.min_width.value_or(1);
    geometry.min_height = limits.min_height.value_or(1);
  }
  if (limits.max_width || limits.max_height) {
    hints |= GDK_HINT_MAX_SIZE;
    geometry.max_width = limits.max_width ? *limits.max_width + limits.extra_width : G_MAXSHORT;
    geometry.max_height = limits.max_height ? *limits.max_height + limits.extra_height : G_MAXSHORT;
  }
  gtk_window_set_geometry_hints(window, nullptr, &geometry, static_cast<GdkWindowHints>(hints));
}

int clamped(int value, std::optional<int> min, std::optional<int> max) {
  if (max) value = std::min(value, *max);
  if (min) value = std::max(value, *min);
  return value;
}

// The windowing system is told the limits, but without a window manager nothing holds an X
// window to them: a size from elsewhere that breaks one is undone.
}  // namespace

gboolean Window::on_configure(GtkWidget* widget, GdkEvent*, Window* self) {
  SizeLimits* limits = &*self->limits_;
  int width = 0;
  int height = 0;
  gtk_window_get_size(GTK_WINDOW(widget), &width, &height);
  GdkWindow* surface = gtk_widget_get_window(widget);
  const int extra_width = gdk_window_get_width(surface) - width;
  const int extra_height = gdk_window_get_height(surface) - height;
  if (extra_width != limits->extra_width || extra_height != limits->extra_height) {
    limits->extra_width = extra_width;
    limits->extra_height = extra_height;
    set_hints(GTK_WINDOW(widget), *limits);
  }
  const int w = clamped(width, limits->min_width, limits->max_width);
  const int h = clamped(height, limits->min_height, limits->max_height);
  if (w != width || h != height) gtk_window_resize(GTK_WINDOW(widget), w, h);
  return FALSE;
}

namespace {

std::optional<int> pixels(std::optional<double> size, int extra = 0) {
  if (!size) return std::nullopt;
  return static_cast<int>(*size) + extra;
}

}  // namespace

void Window::limit_size(int extra_height) {
  const WindowConfig& config = config_;
  if (!config.min_width && !config.min_height && !config.max_width && !config.max_height) return;
  limits_ = SizeLimits{.min_width = pixels(config.min_width),
                       .min_height = pixels(config.min_height, extra_height),
                       .max_width = pixels(config.max_width),
                       .max_height = pixels(config.max_height, extra_height)};
  set_hints(window_.get(), *limits_);
  base::connect(GTK_WIDGET(window_.get()), "configure-event", on_configure, this);
}

}  // namespace shell
