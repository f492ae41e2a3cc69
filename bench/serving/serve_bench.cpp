#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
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

using Clock = std::chrono::steady_clock;
using Set = std::vector<const assets::Asset*>;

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

std::string url_of(const assets::Asset& asset) {
  return std::string(kOrigin) + std::string(asset.key);
}

double median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Serves and decodes `set` in alternation, `rounds` times each per iteration, timing the two
// separately: both see the same load of the machine, so their ratio is steadier than the ratio
// of two benchmarks run at different times. Which one goes first alternates too, so neither
// always finds the stream and the allocator warm from the other. Each iteration's pair of
// timings is kept, and the figures are medians over the pairs: a pair that the scheduler or a
// neighbour's burst interrupted (on a busy machine, a few in a hundred, each worth many rounds of
// the smallest assets) drops out instead of landing on whichever side it hit. Counters: serve_ns
// and decode_ns per round (medians), the median of the pairs' own ratios, and operator new calls
// per round of serving.
void serve_against_decode(benchmark::State& state, const Set& set, int rounds) {
  std::vector<std::string> urls;  // the request's URL is given, not built
  for (const auto* asset : set) urls.push_back(url_of(*asset));
  std::ostream no_diagnostics(nullptr);  // none of these requests takes a fallback

  const auto serve_all = [&] {
    for (const std::string& url : urls) {
      auto response = assets::serve(url, kOrigin, assets::embedded().table, no_diagnostics);
      benchmark::DoNotOptimize(response.body.data());
    }
  };
  const auto decode_all = [&] {
    for (const auto* asset : set) {
      auto plain = brotli_one_shot(*asset);
      benchmark::DoNotOptimize(plain.get());
    }
  };
  const auto timed = [&](auto&& work) {
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) work();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / rounds;
  };

  // Made before timing, so that keeping the pairs allocates nothing in the loop.
  const auto iterations = static_cast<std::size_t>(state.max_iterations);
  std::vector<double> serving, decoding, ratios;
  serving.reserve(iterations);
  decoding.reserve(iterations);
  ratios.reserve(iterations);
  std::uint64_t serve_allocations = 0;
  bool serve_first = true;
  for (auto _ : state) {
    double serve_ns = 0;
    double decode_ns = 0;
    const auto serve_timed = [&] {
      const std::uint64_t before = allocations();
      serve_ns = timed(serve_all);
      serve_allocations += allocations() - before;
    };
    if (serve_first) {
      serve_timed();
      decode_ns = timed(decode_all);
    } else {
      decode_ns = timed(decode_all);
      serve_timed();
    }
    serve_first = !serve_first;
    serving.push_back(serve_ns);
    decoding.push_back(decode_ns);
    ratios.push_back(serve_ns / decode_ns);
  }

  state.counters["serve_ns"] = median(std::move(serving));
  state.counters["decode_ns"] = median(std::move(decoding));
  state.counters["ratio"] = median(std::move(ratios));
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(serve_allocations) / rounds,
                                                benchmark::Counter::kAvgIterations);
}

Set sorted_assets() {
  Set all;
  for (const assets::Asset& asset : assets::embedded().table.entries) all.push_back(&asset);
  std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->key < b->key; });
  return all;
}

// Enough rounds per timing that the clock's own cost (tens of nanoseconds) is small beside the
// work of the smallest assets.
constexpr int kRoundsPerAsset = 16;

}  // namespace

void register_serve_benchmarks(const std::vector<std::string>& page_keys) {
  const Set all = sorted_assets();
  std::ostream no_diagnostics(nullptr);
  for (const assets::Asset* asset : all) {
    // Checked once, before timing: the answer is the asset itself.
    const auto response =
        assets::serve(url_of(*asset), kOrigin, assets::embedded().table, no_diagnostics);
    if (response.body.size() != asset->plain_size) std::abort();
    benchmark::RegisterBenchmark(("serve" + std::string(asset->key)).c_str(), serve_against_decode,
                                 Set{asset}, kRoundsPerAsset);
  }

  Set page;
  for (const std::string& key : page_keys) {
    if (const assets::Asset* asset = assets::embedded().table.find(key)) page.push_back(asset);
  }
  if (page_keys.empty()) page = all;
  benchmark::RegisterBenchmark("page-load", serve_against_decode, page, 1);
  benchmark::AddCustomContext("page_load_assets", std::to_string(page.size()));
}

}  // namespace bench
