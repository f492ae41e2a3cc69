/*
 * Looks up one process's proportional set size in /proc by matching each line's prefix against a
 * small table of pointers into the result.
 */
#include "pss.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace bench {

std::optional<Pss> read_pss(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  Pss pss;
  const std::array<std::pair<std::string_view, std::uint64_t*>, 4> fields{{
      {"Pss:", &pss.kib},
      {"Pss_Anon:", &pss.anon_kib},
      {"Pss_File:", &pss.file_kib},
      {"Pss_Shmem:", &pss.shmem_kib},
  }};
  bool seen = false;
  for (std::string line; std::getline(in, line);) {
    for (const auto& [name, value] : fields) {
      // The colon matters: a bare "Pss" would also match the "Pss_Anon:" line.
      if (!line.starts_with(name)) continue;
      std::istringstream(line.substr(name.size())) >> *value;
      // Only the total decides success; an absent part stays 0.
      seen = seen || name == "Pss:";
    }
  }
  return seen ? std::optional(pss) : std::nullopt;
}

}  // namespace bench
