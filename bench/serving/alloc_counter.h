#pragma once

#include <cstdint>

namespace bench {

// How many times the global operator new has run in this program so far. The benchmark program
// replaces operator new (alloc_counter.cpp) to count; libbrotli's own malloc calls are not
// counted.
std::uint64_t allocations() noexcept;

}  // namespace bench
