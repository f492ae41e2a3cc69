#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace bench {

// A process's proportional set size (the "Pss:" line of /proc/PID/smaps_rollup): its private
// pages plus its share of every page it shares, so that the figures of a process tree add up to
// what the tree costs the system. Nothing once the process is gone.
std::optional<std::uint64_t> read_pss_kib(pid_t pid);

}  // namespace bench
