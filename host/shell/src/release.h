/*
 * Tells base::Owned which call gives back each GTK, WebKit and libsoup type listed here. GObject
 * classes share UnrefObject, while types with a counter or a free function of their own name it in
 * their call operator. The end of the file brings the owning helpers into namespace shell for
 * unqualified use.
 */
#pragma once

// How the shell's GTK, WebKit and libsoup resources are given back; the owning pointer itself
// is base::Owned.

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include "base/owned.h"

namespace base {

template <>
struct Release<GdkAppLaunchContext> : UnrefObject {};
template <>
struct Release<GtkApplication> : UnrefObject {};
// A new widget starts with a floating reference. It has to be sunk before an Owned drops one, or
// the container and the Owned would both count on the same reference.
template <>
struct Release<GtkWidget> : UnrefObject {};
template <>
struct Release<GCancellable> : UnrefObject {};
template <>
struct Release<GSimpleAction> : UnrefObject {};
template <>
struct Release<GDBusConnection> : UnrefObject {};
// In GTK 3 an event is a plain union and not a GObject, so it is freed whole. The Owned must hold
// a copy of its own, as page_took_key makes with gdk_event_copy.
template <>
struct Release<GdkEvent> {
  void operator()(GdkEvent* p) const noexcept { gdk_event_free(p); }
};
template <>
struct Release<JSCValue> : UnrefObject {};
template <>
struct Release<GtkCssProvider> : UnrefObject {};
template <>
struct Release<GtkWindow> : UnrefObject {};
template <>
struct Release<WebKitWebsiteDataManager> : UnrefObject {};
template <>
struct Release<WebKitURISchemeResponse> : UnrefObject {};
template <>
struct Release<WebKitUserContentManager> : UnrefObject {};
template <>
struct Release<WebKitWebView> : UnrefObject {};
template <>
struct Release<WebKitWebContext> : UnrefObject {};
// Does not run for headers handed on with release(), as answer_request does.
template <>
struct Release<SoupMessageHeaders> {
  void operator()(SoupMessageHeaders* p) const noexcept { soup_message_headers_unref(p); }
};
template <>
struct Release<WebKitUserScript> {
  void operator()(WebKitUserScript* p) const noexcept { webkit_user_script_unref(p); }
};
template <>
struct Release<WebKitUserContentFilterStore> : UnrefObject {};
template <>
struct Release<WebKitUserContentFilter> {
  void operator()(WebKitUserContentFilter* p) const noexcept {
    webkit_user_content_filter_unref(p);
  }
};
// These settings have no counter: one owner frees them.
template <>
struct Release<WebKitMemoryPressureSettings> {
  void operator()(WebKitMemoryPressureSettings* p) const noexcept {
    webkit_memory_pressure_settings_free(p);
  }
};
template <>
struct Release<WebKitFeatureList> {
  void operator()(WebKitFeatureList* p) const noexcept { webkit_feature_list_unref(p); }
};
template <>
struct Release<WebKitApplicationInfo> {
  void operator()(WebKitApplicationInfo* p) const noexcept { webkit_application_info_unref(p); }
};

}  // namespace base

namespace shell {

using base::adopt;
using base::Owned;
using base::ref_sink;
using base::retain;
using base::WeakRef;

}  // namespace shell
