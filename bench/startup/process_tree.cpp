#include "process_tree.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {
namespace {

// The fields of /proc/PID/stat after the name, which may hold spaces and parentheses: they are
// counted from its last ")". A process that ends between the open and the read fails the read
// (ESRCH): getline reports that as a failed stream, where reading through the stream buffer
// directly would throw and end the whole run.
std::vector<std::string> stat_fields(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(in, text, '\0')) return {};
  const auto close = text.rfind(')');
  std::vector<std::string> fields;
  if (close == std::string::npos) return fields;
  std::istringstream in_fields(text.substr(close + 1));
  for (std::string field; in_fields >> field;) fields.push_back(field);
  return fields;
}

// The parent of a process from /proc/PID/stat.
bool read_parent(pid_t pid, pid_t& parent) {
  const auto fields = stat_fields(pid);
  if (fields.size() < 2) return false;
  parent = static_cast<pid_t>(std::stol(fields[1]));
  return true;
}

std::vector<pid_t> all_processes() {
  std::vector<pid_t> pids;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename();
    pid_t pid = 0;
    const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (err == std::errc() && end == name.data() + name.size()) pids.push_back(pid);
  }
  return pids;
}

}  // namespace

std::vector<pid_t> descendants(pid_t ancestor) {
  std::multimap<pid_t, pid_t> children;
  for (pid_t pid : all_processes()) {
    pid_t parent = 0;
    if (read_parent(pid, parent)) children.emplace(parent, pid);
  }
  std::vector<pid_t> found;
  std::vector<pid_t> todo{ancestor};
  while (!todo.empty()) {
    const pid_t pid = todo.back();
    todo.pop_back();
    const auto [first, last] = children.equal_range(pid);
    for (auto it = first; it != last; ++it) {
      found.push_back(it->second);
      todo.push_back(it->second);
    }
  }
  return found;
}

bool read_peak(pid_t pid, Peak& peak) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  bool seen = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("Name:")) {
      std::istringstream(line.substr(5)) >> peak.name;
    } else if (line.starts_with("VmHWM:")) {
      std::istringstream(line.substr(6)) >> peak.kib;
      seen = true;
    }
  }
  return seen;
}

void PeakSampler::sample() {
  for (pid_t pid : descendants(ancestor_)) {
    Peak peak;
    if (read_peak(pid, peak)) peaks_[pid] = peak;
  }
}

CpuTime tree_cpu_time(pid_t ancestor) {
  // Fields 14 to 17 of the stat line (utime, stime, cutime, cstime) are the 12th to 15th after
  // the name, in clock ticks.
  const double ms_per_tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  CpuTime total;
  for (pid_t pid : descendants(ancestor)) {
    const auto fields = stat_fields(pid);
    if (fields.size() < 15) continue;
    total.user_ms +=
        static_cast<double>(std::stoll(fields[11]) + std::stoll(fields[13])) * ms_per_tick;
    total.sys_ms +=
        static_cast<double>(std::stoll(fields[12]) + std::stoll(fields[14])) * ms_per_tick;
  }
  return total;
}

void kill_and_reap_tree(pid_t ancestor) {
  using namespace std::chrono_literals;
  for (;;) {
    for (pid_t pid : descendants(ancestor)) kill(pid, SIGKILL);
    int status = 0;
    const pid_t reaped = waitpid(-1, &status, WNOHANG);
    if (reaped < 0 && errno == ECHILD) return;
    if (reaped == 0) std::this_thread::sleep_for(1ms);
  }
}

}  // namespace bench
