#include "size_limits.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/signal.h"

namespace shell {
namespace {

struct Limits {
  GtkWindow* window;  // owns the limits
  std::optional<int> min_width, min_height, max_width, max_height;
};

int clamped(int value, std::optional<int> min, std::optional<int> max) {
  if (max) value = std::min(value, *max);
  if (min) value = std::max(value, *min);
  return value;
}

// GTK's own size stands unless it breaks a limit. GTK keeps the window's current size as its
// default size and works the surface's size out from it (with the shadow it draws around its own
// title bar, on Wayland), so the limited size becomes the default size and GTK works the size out
// once more.
void on_compute_size(GdkSurface*, GdkToplevelSize*, Limits* limits) {
  int width = 0;
  int height = 0;
  gtk_window_get_default_size(limits->window, &width, &height);
  if (width <= 0 || height <= 0) return;  // no size yet: GTK's natural one stands
  const int w = clamped(width, limits->min_width, limits->max_width);
  const int h = clamped(height, limits->min_height, limits->max_height);
  if (w == width && h == height) return;
  gtk_window_set_default_size(limits->window, w, h);
  // A size asked for while GTK works out this one would wait for the next change; ask once this
  // one is done. The window is kept until then.
  g_idle_add_full(
      G_PRIORITY_DEFAULT_IDLE,
      [](gpointer window) {
        gtk_widget_queue_resize(GTK_WIDGET(window));
        return G_SOURCE_REMOVE;
      },
      g_object_ref(limits->window), g_object_unref);
}

// Each realization makes a new surface.
void on_realize(GtkWidget* widget, Limits* limits) {
  base::connect(gtk_native_get_surface(GTK_NATIVE(widget)), "compute-size", on_compute_size,
                limits);
}

std::optional<int> pixels(std::optional<double> size, int extra = 0) {
  if (!size) return std::nullopt;
  return static_cast<int>(*size) + extra;
}

}  // namespace

void limit_size(GtkWindow* window, const WindowConfig& config, int extra_height) {
  if (!config.min_width && !config.min_height && !config.max_width && !config.max_height) return;
  auto limits = std::make_unique<Limits>(
      Limits{window, pixels(config.min_width), pixels(config.min_height, extra_height),
             pixels(config.max_width), pixels(config.max_height, extra_height)});
  // The window may be realized already; a later realization makes a new surface.
  base::connect(GTK_WIDGET(window), "realize", on_realize, limits.get());
  if (gtk_widget_get_realized(GTK_WIDGET(window))) on_realize(GTK_WIDGET(window), limits.get());
  // The window owns them; its surface, and with it the handler, goes first.
  g_object_set_data_full(G_OBJECT(window), "vintrel-size-limits", limits.release(),
                         [](gpointer p) { std::unique_ptr<Limits>(static_cast<Limits*>(p)); });
}

}  // namespace shell
