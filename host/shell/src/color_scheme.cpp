/*
 * Keeps GTK's prefer-dark setting in step with the desktop. The constructor remembers GTK's own
 * preference, applies a first answer from the theme alone, then asks for the session bus without
 * blocking. Once the bus arrives, the portal's change signal is followed and its current value
 * read; both paths end in take, which stores the verdict and calls apply. A theme change calls
 * apply directly, so each source can change without the other being asked again.
 */
#include "color_scheme.h"

#include <string_view>
#include <utility>

namespace shell {
namespace {

constexpr char kPortal[] = "org.freedesktop.portal.Desktop";
constexpr char kPath[] = "/org/freedesktop/portal/desktop";
constexpr char kSettings[] = "org.freedesktop.portal.Settings";
constexpr char kNamespace[] = "org.freedesktop.appearance";
constexpr char kKey[] = "color-scheme";
constexpr guint32 kPreferDark = 1;

constexpr std::string_view kInverse = "HighContrastInverse";

// The desktop's theme (GTK's setting, or GTK_THEME, which GTK puts before it, "NAME[:VARIANT]").
bool inverse_theme() {
  // A set GTK_THEME decides alone and the setting is not looked at. "HighContrastInverse:dark" is
  // cut at the colon and matches; without a colon, find gives npos and the whole name is compared.
  if (const char* forced = g_getenv("GTK_THEME")) {
    const std::string_view theme(forced);
    return theme.substr(0, theme.find(':')) == kInverse;
  }
  char* raw = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-theme-name", &raw, nullptr);
  const auto name = adopt(raw);
  return name && std::string_view(name.get()) == kInverse;
}

// The value inside as many variants as the portal wraps it in (Read wraps it twice).
GVariant* unwrapped(GVariant* value) {
  // The result is borrowed: it lives only as long as the value passed in. A Read reply holds a
  // variant in a variant around the number, so the loop runs twice; for ReadOne it runs once.
  while (value != nullptr && g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
    GVariant* inner = g_variant_get_variant(value);
    g_variant_unref(inner);  // still held by its container
    value = inner;
  }
  return value;
}

}  // namespace

ColorScheme::ColorScheme() : cancel_(adopt(g_cancellable_new())) {
  // Must come before apply, which overwrites this same property: read later, it could give back
  // our own value as GTK's preference.
  g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &own_preference_,
               nullptr);
  theme_handler_ = g_signal_connect(gtk_settings_get_default(), "notify::gtk-theme-name",
                                    G_CALLBACK(on_theme), this);
  apply();
  g_bus_get(G_BUS_TYPE_SESSION, cancel_.get(), on_bus, this);
}

ColorScheme::~ColorScheme() {
  // The pending bus request or portal call still completes after this, but with a cancelled error,
  // and its callback then returns before it touches the destroyed object.
  g_cancellable_cancel(cancel_.get());
  if (bus_ && subscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
  g_signal_handler_disconnect(gtk_settings_get_default(), theme_handler_);
}

void ColorScheme::on_bus(GObject*, GAsyncResult* result, gpointer data) {
  GDBusConnection* bus = g_bus_get_finish(result, nullptr);
  if (bus == nullptr) return;  // cancelled, or no session bus: nothing to follow
  auto* self = static_cast<ColorScheme*>(data);
  self->bus_ = adopt(bus);
  // Subscribed before the first read, so that a change made while the read is under way is not
  // missed.
  self->subscription_ = g_dbus_connection_signal_subscribe(
      bus, kPortal, kSettings, "SettingChanged", kPath, kNamespace, G_DBUS_SIGNAL_FLAGS_NONE,
      on_changed, self, nullptr);
  self->read("ReadOne");
}

void ColorScheme::read(const char* method) {
  // No auto-start: a desktop without the portal leaves the scheme as it is.
  g_dbus_connection_call(bus_.get(), kPortal, kPath, kSettings, method,
                         g_variant_new("(ss)", kNamespace, kKey), G_VARIANT_TYPE("(v)"),
                         G_DBUS_CALL_FLAGS_NO_AUTO_START, 2000, cancel_.get(), on_read, this);
}

void ColorScheme::on_read(GObject* bus, GAsyncResult* result, gpointer data) {
  GError* raw = nullptr;
  const auto reply = adopt(g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &raw));
  const auto error = adopt(raw);
  // Checked before data is used: after a cancel the object may be gone.
  if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
  auto* self = static_cast<ColorScheme*>(data);
  if (!reply) {
    // The portal's older versions have only Read, whose value is wrapped once more.
    if (g_error_matches(error.get(), G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD) &&
        std::exchange(self->read_one_, false)) {
      // The exchange clears read_one_, so Read is tried once at most; if it is unknown too, the
      // scheme stays as it is.
      self->read("Read");
    }
    return;
  }
  self->take(g_variant_get_child_value(reply.get(), 0));
}

void ColorScheme::on_changed(GDBusConnection*, const char*, const char*, const char*, const char*,
                             GVariant* parameters, gpointer data) {
  const char* space = nullptr;
  const char* key = nullptr;
  GVariant* value = nullptr;
  g_variant_get(parameters, "(&s&sv)", &space, &key, &value);
  const auto owned = adopt(value);
  // The subscription already filters on the namespace, its first argument, but other keys of that
  // namespace still arrive here.
  if (std::string_view(space) != kNamespace || std::string_view(key) != kKey) return;
  // take consumes a reference and owned drops its own, so one more is needed.
  static_cast<ColorScheme*>(data)->take(g_variant_ref(owned.get()));
}

void ColorScheme::on_theme(GtkSettings*, GParamSpec*, gpointer data) {
  static_cast<const ColorScheme*>(data)->apply();
}

// Takes over the caller's reference. Only an unsigned 32-bit 1 counts as dark: 0, 2, a value of
// another type or none at all clear the flag.
void ColorScheme::take(GVariant* value) {
  const auto owned = adopt(value);
  GVariant* scheme = unwrapped(owned.get());
  portal_dark_ = scheme != nullptr && g_variant_is_of_type(scheme, G_VARIANT_TYPE_UINT32) &&
                 g_variant_get_uint32(scheme) == kPreferDark;
  apply();
}

void ColorScheme::apply() const {
  // Anything but dark leaves GTK's own preference (its settings file's, usually light).
  const gboolean dark = portal_dark_ || inverse_theme() ? TRUE : own_preference_;
  GtkSettings* settings = gtk_settings_get_default();
  gboolean now = FALSE;
  g_object_get(settings, "gtk-application-prefer-dark-theme", &now, nullptr);
  // Written only on a difference, so that GTK does not announce a change and restyle for nothing.
  if (now != dark) g_object_set(settings, "gtk-application-prefer-dark-theme", dark, nullptr);
}

}  // namespace shell
