#pragma once

#include <span>
#include <string>
#include <string_view>

#include "assets/embedded.h"

namespace assets {

// The policy as it goes out with a document: the script hash sources join its script-src, and
// style hash sources its style-src, so that the document's own scripts still run under it.
// Where the policy has no such directive but a default-src, the directive is added with the
// default-src's sources; where it has neither, it restricts no scripts and gains nothing. Only
// the first of a repeated directive counts, as in a browser. A lone 'none' gives way to the
// hashes, which it would otherwise invalidate.
std::string with_hash_sources(std::string_view policy, std::span<const HashSource> sources);

}  // namespace assets
