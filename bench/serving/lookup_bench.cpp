#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "assets/embedded.h"
#include "benches.h"

namespace bench {
namespace {

// Keys in buffers of their own, as a request's name would be, so that no comparison meets the
// table's own bytes.
std::vector<std::string> table_keys() {
  std::vector<std::string> keys;
  for (const assets::Asset& asset : assets::embedded().table.entries) keys.emplace_back(asset.key);
  return keys;
}

const std::vector<std::string> kAbsent = {"/weather", "/missing.js", "/Index.html",
                                          "/_next",   "/404",        "/index.html/"};

// Runs `find` over `keys` in turn, counting operator new calls per lookup.
template <class Find>
void run_lookups(benchmark::State& state, const std::vector<std::string>& keys, Find find) {
  std::size_t i = 0;
  const std::uint64_t before = allocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(find(std::string_view(keys[i])));
    if (++i == keys.size()) i = 0;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations() - before),
                                                benchmark::Counter::kAvgIterations);
}

void find_present(benchmark::State& state) {
  const auto keys = table_keys();
  const auto& table = assets::embedded().table;
  run_lookups(state, keys, [&](std::string_view key) { return table.find(key); });
}

void find_absent(benchmark::State& state) {
  const auto& table = assets::embedded().table;
  run_lookups(state, kAbsent, [&](std::string_view key) { return table.find(key); });
}

// The obvious alternative: a hash map built at start, std::hash over the key's bytes.
void unordered_map_present(benchmark::State& state) {
  const auto keys = table_keys();
  std::unordered_map<std::string_view, const assets::Asset*> map;
  for (const assets::Asset& asset : assets::embedded().table.entries)
    map.emplace(asset.key, &asset);
  run_lookups(state, keys, [&](std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
  });
}

}  // namespace

void register_lookup_benchmarks() {
  benchmark::RegisterBenchmark("lookup/table/present", find_present);
  benchmark::RegisterBenchmark("lookup/table/absent", find_absent);
  benchmark::RegisterBenchmark("lookup/unordered_map/present", unordered_map_present);
}

}  // namespace bench
