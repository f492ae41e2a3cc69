#include "pss.h"

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

std::optional<std::uint64_t> read_pss_kib(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("Pss:")) continue;
    std::uint64_t kib = 0;
    if (std::istringstream(line.substr(4)) >> kib) return kib;
  }
  return std::nullopt;
}

}  // namespace bench
