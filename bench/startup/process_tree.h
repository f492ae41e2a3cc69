#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Every live process below `ancestor` (children, grandchildren, ...), read from /proc.
std::vector<pid_t> descendants(pid_t ancestor);

// A process's name and its peak resident memory (VmHWM) so far; nothing once it is gone.
struct Peak {
  std::string name;
  std::uint64_t kib = 0;
};
bool read_peak(pid_t pid, Peak& peak);

// The peaks of a process tree, kept across samples: a process that has exited keeps the last
// peak seen of it.
class PeakSampler {
 public:
  explicit PeakSampler(pid_t ancestor) : ancestor_(ancestor) {}
  void sample();
  const std::map<pid_t, Peak>& peaks() const { return peaks_; }

 private:
  pid_t ancestor_;
  std::map<pid_t, Peak> peaks_;
};

// CPU time (user and system, milliseconds) of every live process below `ancestor`, each with
// the time of the children it has reaped itself. The web process runs in the sandbox's own
// process namespace and is reaped there when the tree is killed: its time never reaches this
// process's getrusage(RUSAGE_CHILDREN), so it is read from /proc while it still runs.
struct CpuTime {
  double user_ms = 0;
  double sys_ms = 0;
};
CpuTime tree_cpu_time(pid_t ancestor);

// Kills every process below `ancestor` and waits for all of them. `ancestor` must be this
// process, made the subreaper of its tree, so that orphans come back to it to be reaped and
// their CPU time reaches getrusage(RUSAGE_CHILDREN).
void kill_and_reap_tree(pid_t ancestor);

}  // namespace bench
