#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <webkit2/webkit2.h>

#include "assets/embedded.h"

namespace shell {

// The private origin the pages come from. It exists only inside this process.
inline constexpr char kPageScheme[] = "vintrel";
inline constexpr std::string_view kPageOrigin = "vintrel://localhost";

// The Content-Security-Policy that goes out with every document of the page origin.
struct DocumentPolicy {
  std::string policy;
  bool with_hash_sources = true;  // the document's script hashes join its script-src
};

// Answers every request of the page origin from the asset table, each document with its policy
// (made once here, for every document of the table); `on_first_answer` runs once, right after
// the first answer has been handed over.
void register_page_origin(WebKitWebContext* context, std::shared_ptr<const assets::Embedded> assets,
                          std::optional<DocumentPolicy> policy,
                          std::function<void()> on_first_answer);

}  // namespace shell
