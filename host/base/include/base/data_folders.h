#pragma once

#include <string_view>

namespace base {

// The folder inside the application's data directory (and its cache directory) where the web
// view keeps its own data (local storage, databases): no plugin may use it.
inline constexpr std::string_view kWebViewDataFolder = "webview";

}  // namespace base
