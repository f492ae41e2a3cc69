#pragma once

#include <ostream>

#include "asset_gen/built_site.h"

namespace asset_gen {

// C++ source defining assets::embedded() over constant arrays of the built site.
void emit_source(std::ostream& out, const BuiltSite& site);

// One line per asset, in key order: key, stored size, plain size, content type.
void print_table(std::ostream& out, const BuiltSite& site);

}  // namespace asset_gen
