// The serving micro-benchmarks over this build's embedded table (Google Benchmark). Besides the
// library's own flags it takes --page-requests=FILE: the URLs one page load requests, one a
// line (as vintrel-bare-viewer --requests prints them); only their paths count. Without it the
// page-load pair covers every asset.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "benches.h"

namespace {

// The asset key of a request URL: its path, without query or fragment.
std::string key_of(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
    url.remove_prefix(scheme + 3);
    url.remove_prefix(std::min(url.find('/'), url.size()));
  }
  return std::string(url);
}

std::vector<std::string> read_page_keys(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::vector<std::string> keys;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) keys.push_back(key_of(line));
  }
  return keys;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> page_keys;
  constexpr std::string_view kPageRequests = "--page-requests=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with(kPageRequests)) {
      std::cerr << "unknown argument " << arg << '\n';
      return 2;
    }
    page_keys = read_page_keys(std::string(arg.substr(kPageRequests.size())));
  }
  bench::register_lookup_benchmarks();
  bench::register_serve_benchmarks(page_keys);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
