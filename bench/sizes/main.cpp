// The embedded table's totals, as one JSON object: how many assets, the bytes of their stored
// Brotli streams and of their plain files, and each asset's two sizes.

#include <cstdint>
#include <iostream>

#include <nlohmann/json.hpp>

#include "assets/embedded.h"

int main() {
  std::uint64_t stored = 0;
  std::uint64_t plain = 0;
  nlohmann::json assets = nlohmann::json::array();
  for (const assets::Asset& asset : assets::embedded().table.entries) {
    stored += asset.stream.size();
    plain += asset.plain_size;
    assets.push_back(
        {{"key", asset.key}, {"stored", asset.stream.size()}, {"plain", asset.plain_size}});
  }
  const nlohmann::json report = {{"count", assets.size()},
                                 {"stored_bytes", stored},
                                 {"plain_bytes", plain},
                                 {"assets", assets}};
  std::cout << report.dump() << '\n';
}
