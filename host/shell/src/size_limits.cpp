#include "size_limits.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/signal.h"

namespace shell {
namespace {

struct Limits {
  std::optional<int> min_width, min_height, max_width, max_height;
  // What the window's surface adds around its size: the shadow and title bar GTK draws itself
  // (on Wayland). GTK takes it into the minimum size, but not into the maximum.
  int extra_width = -1;
  int extra_height = -1;
};

void set_hints(GtkWindow* window, const Limits& limits) {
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
gboolean on_configure(GtkWidget* widget, GdkEvent*, Limits* limits) {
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

std::optional<int> pixels(std::optional<double> size, int extra = 0) {
  if (!size) return std::nullopt;
  return static_cast<int>(*size) + extra;
}

}  // namespace

void limit_size(GtkWindow* window, const WindowConfig& config, int extra_height) {
  if (!config.min_width && !config.min_height && !config.max_width && !config.max_height) return;
  auto limits = std::make_unique<Limits>(
      Limits{pixels(config.min_width), pixels(config.min_height, extra_height),
             pixels(config.max_width), pixels(config.max_height, extra_height)});
  limits->extra_width = limits->extra_height = 0;
  set_hints(window, *limits);
  base::connect(GTK_WIDGET(window), "configure-event", on_configure, limits.get());
  g_object_set_data_full(G_OBJECT(window), "vintrel-size-limits", limits.release(),
                         [](gpointer p) { std::unique_ptr<Limits>(static_cast<Limits*>(p)); });
}

}  // namespace shell
