#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace bench {

// A process's proportional set size (the "Pss:" lines of /proc/PID/smaps_rollup): its private
// pages plus its share of every page it shares, so that the figures of a process tree add up to
// what the tree costs the system; and its anonymous (heap, stacks, other private memory),
// file-backed (code, data files) and shared-memory parts.
struct Pss {
  std::uint64_t kib = 0;
  std::uint64_t anon_kib = 0;
  std::uint64_t file_kib = 0;
  std::uint64_t shmem_kib = 0;
};

// Nothing once the process is gone.
std::optional<Pss> read_pss(pid_t pid);

}  // namespace bench
