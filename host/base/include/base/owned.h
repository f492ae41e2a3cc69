#pragma once

#include <memory>
#include <utility>

#include <gio/gio.h>
#include <glib-object.h>

namespace base {

// How each kind of GLib resource is given back. There is no general case: a type is owned only
// once its release is named here (or, for GTK and WebKit types, in the shell), so an owning
// pointer to a list, a string array or any other unnamed type does not compile.
template <typename T>
struct Release;

// The release of every GObject.
struct UnrefObject {
  void operator()(gpointer p) const noexcept { g_object_unref(p); }
};

template <>
struct Release<GFile> : UnrefObject {};
template <>
struct Release<GInputStream> : UnrefObject {};
template <>
struct Release<GMenu> : UnrefObject {};
template <>
struct Release<GMenuItem> : UnrefObject {};
template <>
struct Release<GMenuModel> : UnrefObject {};
template <>
struct Release<GObject> : UnrefObject {};
template <>
struct Release<GBytes> {
  void operator()(GBytes* p) const noexcept { g_bytes_unref(p); }
};
template <>
struct Release<GError> {
  void operator()(GError* p) const noexcept { g_error_free(p); }
};
template <>
struct Release<GChecksum> {
  void operator()(GChecksum* p) const noexcept { g_checksum_free(p); }
};
template <>
struct Release<GUri> {
  void operator()(GUri* p) const noexcept { g_uri_unref(p); }
};
template <>
struct Release<GMainContext> {
  void operator()(GMainContext* p) const noexcept { g_main_context_unref(p); }
};
template <>
struct Release<GSource> {
  void operator()(GSource* p) const noexcept { g_source_unref(p); }
};
template <>
struct Release<char> {
  void operator()(char* p) const noexcept { g_free(p); }
};
template <>
struct Release<char*> {  // a NULL-terminated array of strings (GStrv)
  void operator()(char** p) const noexcept { g_strfreev(p); }
};
template <>
struct Release<GVariant> {
  void operator()(GVariant* p) const noexcept { g_variant_unref(p); }
};

// The one owning pointer for GLib resources: it holds one reference and gives it back.
template <typename T>
using Owned = std::unique_ptr<T, Release<T>>;

// Takes over a reference the caller already owns (a "transfer full" return value).
template <typename T>
Owned<T> adopt(T* p) noexcept {
  return Owned<T>(p);
}

// Takes a new reference on a GObject borrowed from elsewhere.
template <typename T>
Owned<T> retain(T* p) noexcept {
  return Owned<T>(p ? static_cast<T*>(g_object_ref(p)) : nullptr);
}

// Takes a floating reference as the caller's own (a GtkWidget or WebKitWebView fresh from
// g_object_new), or a new reference on an object that is not floating.
template <typename T>
Owned<T> ref_sink(T* p) noexcept {
  return Owned<T>(p ? static_cast<T*>(g_object_ref_sink(p)) : nullptr);
}

// A weak reference to a GObject that follows the object's life; empty once it is gone.
template <typename T>
class WeakRef {
 public:
  explicit WeakRef(T* object) { g_weak_ref_init(&ref_, object); }
  WeakRef(const WeakRef&) = delete;
  WeakRef& operator=(const WeakRef&) = delete;
  ~WeakRef() { g_weak_ref_clear(&ref_); }

  // A strong reference for the caller's use, or null.
  Owned<T> get() { return Owned<T>(static_cast<T*>(g_weak_ref_get(&ref_))); }

 private:
  GWeakRef ref_;
};

}  // namespace base
