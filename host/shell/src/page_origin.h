#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <webkit/webkit.h>

#include "assets/embedded.h"

namespace shell {

// The private origin the pages come from. It exists only inside this process.
inline constexpr char kPageScheme[] = "vintrel";
inline constexpr std::string_view kPageOrigin = "vintrel://localhost";

// Answers every request of the page origin from the asset table; `on_first_answer` runs once,
// right after the first answer has been handed over.
void register_page_origin(WebKitWebContext* context, std::shared_ptr<const assets::Embedded> assets,
                          std::function<void()> on_first_answer);

}  // namespace shell
