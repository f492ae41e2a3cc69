#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include "alloc_counter.h"
#include "assets/embedded.h"
#include "assets/serve.h"
#include "benches.h"

namespace bench {
namespace {

// The least any answer needs: a fresh buffer of the plain size, and one call that decodes into
// it.
std::unique_ptr<std::uint8_t[]> brotli_one_shot(const assets::Asset& asset) {
  auto out = std::make_unique_for_overwrite<std::uint8_t[]>(asset.plain_size);
  std::size_t size = asset.plain_size;
  const auto result =
      BrotliDecoderDecompress(asset.stream.size(), asset.stream.data(), &size, out.get());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || size != asset.plain_size) std::abort();
  return out;
}

assets::Response serve(const assets::Asset& asset) {
  const std::string url = std::string(kOrigin) + std::string(asset.key);
  std::ostream no_diagnostics(nullptr);
  return assets::serve(url, kOrigin, assets::embedded().table, no_diagnostics);
}

void count(benchmark::State& state, std::uint64_t allocs_before, std::size_t bytes_per_iteration) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations() - allocs_before),
                                                benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes_per_iteration));
}

std::size_t plain_bytes(const std::vector<const assets::Asset*>& set) {
  std::size_t total = 0;
  for (const auto* asset : set) total += asset->plain_size;
  return total;
}

void serve_set(benchmark::State& state, const std::vector<const assets::Asset*>& set) {
  // The URL is part of the request: building it is left out of the measurement.
  std::vector<std::string> urls;
  for (const auto* asset : set) urls.push_back(std::string(kOrigin) + std::string(asset->key));
  // The fallback line would go here; none of the requests measured takes a fallback.
  std::ostream no_diagnostics(nullptr);
  const auto before = allocations();
  for (auto _ : state) {
    for (const std::string& url : urls) {
      auto response = assets::serve(url, kOrigin, assets::embedded().table, no_diagnostics);
      benchmark::DoNotOptimize(response.body.data());
    }
  }
  count(state, before, plain_bytes(set));
}

void decode_set(benchmark::State& state, const std::vector<const assets::Asset*>& set) {
  const auto before = allocations();
  for (auto _ : state) {
    for (const auto* asset : set) {
      auto plain = brotli_one_shot(*asset);
      benchmark::DoNotOptimize(plain.get());
    }
  }
  count(state, before, plain_bytes(set));
}

std::vector<const assets::Asset*> sorted_assets() {
  std::vector<const assets::Asset*> all;
  for (const assets::Asset& asset : assets::embedded().table.entries) all.push_back(&asset);
  std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->key < b->key; });
  return all;
}

}  // namespace

void register_serve_benchmarks(const std::vector<std::string>& page_keys) {
  const auto all = sorted_assets();
  for (const assets::Asset* asset : all) {
    // Each check runs once, before timing: the answer must be the asset itself.
    if (serve(*asset).body.size() != asset->plain_size) std::abort();
    const std::vector<const assets::Asset*> one{asset};
    const std::string key(asset->key);
    benchmark::RegisterBenchmark(("serve" + key).c_str(), serve_set, one);
    benchmark::RegisterBenchmark(("decode" + key).c_str(), decode_set, one);
  }

  std::vector<const assets::Asset*> page;
  for (const std::string& key : page_keys) {
    if (const assets::Asset* asset = assets::embedded().table.find(key)) page.push_back(asset);
  }
  if (page_keys.empty()) page = all;
  benchmark::RegisterBenchmark("page-load/serve", serve_set, page);
  benchmark::RegisterBenchmark("page-load/decode", decode_set, page);
  benchmark::AddCustomContext("page_load_assets", std::to_string(page.size()));
}

}  // namespace bench
