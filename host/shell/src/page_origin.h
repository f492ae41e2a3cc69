#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <webkit/webkit.h>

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

// Answers every request of the page origin from the asset table.
void register_page_origin(WebKitWebContext* context, std::shared_ptr<const assets::Embedded> assets,
                          std::optional<DocumentPolicy> policy);

}  // namespace shell
