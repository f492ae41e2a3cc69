/*
 * Specialises Release so that owning pointers drop these library types through their own unref
 * functions; include it before the first use of Release with any of them.
 */
#pragma once

#include <libsoup/soup.h>
#include <webkit/webkit.h>

#include "shell/owned.h"

namespace gptr {

template <>
struct Release<SoupMessageHeaders> {
  void operator()(SoupMessageHeaders* p) const noexcept { soup_message_headers_unref(p); }
};
template <>
struct Release<WebKitUserScript> {
  void operator()(WebKitUserScript* p) const noexcept { webkit_user_script_unref(p); }
};
template <>
struct Release<WebKitApplicationInfo> {
  void operator()(WebKitApplicationInfo* p) const noexcept { webkit_application_info_unref(p); }
};

}  // namespace gptr
