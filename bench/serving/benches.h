#pragma once

#include <string>
#include <vector>

namespace bench {

// The page origin the shell serves the table under.
inline constexpr const char* kOrigin = "vintrel://localhost";

// Lookups in the embedded table: every key, absent keys, and a std::unordered_map baseline.
void register_lookup_benchmarks();

// assets::serve of each asset against libbrotli's one-shot decode of its stream, timed in
// alternation, and the same for all the assets of one page load (`page_keys`; every asset when
// empty).
void register_serve_benchmarks(const std::vector<std::string>& page_keys);

}  // namespace bench
