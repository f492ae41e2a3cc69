// One measured start of a program, printed as one JSON object:
//
//   vintrel-startup-bench [--site-root SITE --root-dir DIR] [--until probe|stdout|none]
//                         [--moments NAME,...] [--settle-ms N] [--timeout-ms N] [--exec]
//                         -- PROGRAM ARGS...
//
// The clock starts just before the program is forked. With --until probe (the default) the run
// ends when the program has written both start-up probe lines ("vintrel-probe load-finished
// USEC" and "vintrel-probe initialized USEC", CLOCK_MONOTONIC microseconds, on standard error);
// with --until stdout it ends at the first output on standard output (Chromium's --dump-dom,
// written once the page has loaded). --moments names the probe moments to wait for instead
// (vintrel's probe also writes "greeting" and "weather"); every moment seen is reported. Then
// the whole process tree is killed and reaped, and the
// report gives the probe moments, the tree's CPU time (user + system, all processes), and the
// peak resident memory (VmHWM, sampled every few milliseconds) of the program's own process and
// of every process of its tree. With --until none the run ends at once.
//
// --settle-ms lets the program run that much longer before the tree is killed, and then reads
// the proportional set size (PSS) of every process of the tree: memory as the system counts it,
// a while after the load. The peaks keep their meaning (up to the load); CPU time then includes
// the settling.
//
// --site-root runs everything in a mount namespace whose "/" also holds the site's top-level
// entries (see site_root.h), so that file:///index.html loads the site with all its files.
// --exec measures nothing: it only runs the program there, with the same standard streams.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "child.h"
#include "process_tree.h"
#include "pss.h"
#include "site_root.h"

namespace {

using bench::Child;
using nlohmann::json;

struct Options {
  std::optional<std::filesystem::path> site;
  std::filesystem::path root_dir;
  bool until_stdout = false;
  bool until_none = false;
  int settle_ms = 0;
  std::vector<std::string> moments{"load-finished", "initialized"};
  bool exec_only = false;
  int timeout_ms = 30000;
  std::vector<std::string> command;
};

Options parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--") {
      ++i;
      break;
    } else if (arg == "--site-root") {
      options.site = value();
    } else if (arg == "--root-dir") {
      options.root_dir = value();
    } else if (arg == "--until") {
      const std::string until = value();
      if (until != "probe" && until != "stdout" && until != "none")
        throw std::runtime_error("--until probe|stdout|none");
      options.until_stdout = until == "stdout";
      options.until_none = until == "none";
    } else if (arg == "--moments") {
      options.moments.clear();
      std::istringstream list(value());
      for (std::string name; std::getline(list, name, ',');) options.moments.push_back(name);
    } else if (arg == "--settle-ms") {
      options.settle_ms = std::stoi(value());
    } else if (arg == "--exec") {
      options.exec_only = true;
    } else if (arg == "--timeout-ms") {
      options.timeout_ms = std::stoi(value());
    } else {
      throw std::runtime_error("unknown option " + std::string(arg));
    }
  }
  options.command.assign(argv + i, argv + argc);
  if (options.command.empty()) throw std::runtime_error("no program given after --");
  if (options.site && options.root_dir.empty())
    throw std::runtime_error("--site-root needs --root-dir");
  return options;
}

std::int64_t now_us() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

double ms(std::int64_t us) {
  return static_cast<double>(us) / 1000.0;
}

double ms(const timeval& tv) {
  return static_cast<double>(tv.tv_sec) * 1000.0 + static_cast<double>(tv.tv_usec) / 1000.0;
}

// Paths whose top-level directories the site root must keep: the program and the run's homes.
std::vector<std::filesystem::path> kept_paths(const Options& options) {
  std::vector<std::filesystem::path> keep{std::filesystem::current_path(), options.command[0]};
  for (const char* name :
       {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "TMPDIR"}) {
    if (const char* value = std::getenv(name); value && value[0] == '/') keep.emplace_back(value);
  }
  return keep;
}

// Lets the program run `settle_ms` more (its output still read, so that it never blocks on a
// full pipe), then reads the PSS of its process and of every process of its tree.
json settle_and_read_pss(Child& child, int settle_ms) {
  const std::int64_t until = now_us() + static_cast<std::int64_t>(settle_ms) * 1000;
  while (now_us() < until) {
    if (child.wait_output(20).closed) return nullptr;
  }
  std::uint64_t tree = 0;
  std::uint64_t tree_anon = 0;
  json processes = json::array();
  json host = nullptr;
  for (pid_t pid : bench::descendants(getpid())) {
    const auto pss = bench::read_pss(pid);
    if (!pss) continue;
    tree += pss->kib;
    tree_anon += pss->anon_kib;
    bench::Peak peak;
    bench::read_peak(pid, peak);
    const json entry = {{"name", peak.name},           {"pss_kib", pss->kib},
                        {"anon_kib", pss->anon_kib},   {"file_kib", pss->file_kib},
                        {"shmem_kib", pss->shmem_kib}, {"host", pid == child.pid()}};
    if (pid == child.pid()) host = entry;
    processes.push_back(entry);
  }
  return {{"host_kib", host.is_null() ? json(nullptr) : host["pss_kib"]},
          {"host_anon_kib", host.is_null() ? json(nullptr) : host["anon_kib"]},
          {"tree_kib", tree},
          {"tree_anon_kib", tree_anon},
          {"processes", processes}};
}

json measure(const Options& options) {
  // Orphans of the program's tree come back here, so that their CPU time is counted.
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) throw std::runtime_error("cannot become subreaper");

  const std::int64_t start = now_us();
  Child child(options.command);
  bench::PeakSampler sampler(getpid());
  std::map<std::string, std::int64_t> seen;  // probe moments, first time each
  std::optional<std::int64_t> printed;
  std::string error;

  const auto done = [&] {
    if (options.until_none) return true;
    if (options.until_stdout) return printed.has_value();
    return std::all_of(options.moments.begin(), options.moments.end(),
                       [&](const std::string& m) { return seen.contains(m); });
  };
  while (!done()) {
    const auto events = child.wait_output(5);
    for (const std::string& line : events.stderr_lines) {
      long long at = 0;
      char moment[32] = {};
      if (std::sscanf(line.c_str(), "vintrel-probe %31s %lld", moment, &at) != 2) continue;
      seen.try_emplace(moment, at);
    }
    if (events.stdout_data && !printed) printed = now_us();
    sampler.sample();
    if (done()) break;
    if (events.closed) {
      error = "the program ended before the page had loaded";
      break;
    }
    if (now_us() - start > static_cast<std::int64_t>(options.timeout_ms) * 1000) {
      error = "timed out";
      break;
    }
  }
  sampler.sample();
  json pss = nullptr;
  if (error.empty() && options.settle_ms > 0) pss = settle_and_read_pss(child, options.settle_ms);
  // CPU time: what has been reaped here so far, and every process still running with what it
  // has reaped itself.
  rusage reaped{};
  getrusage(RUSAGE_CHILDREN, &reaped);
  const bench::CpuTime running = bench::tree_cpu_time(getpid());
  bench::kill_and_reap_tree(getpid());

  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  json report;
  report["ok"] = error.empty();
  if (!error.empty()) report["error"] = error;
  const auto since_start = [&](const std::optional<std::int64_t>& at) -> json {
    return at ? json(ms(*at - start)) : json(nullptr);
  };
  const auto moment = [&](const char* name) -> std::optional<std::int64_t> {
    const auto it = seen.find(name);
    return it == seen.end() ? std::nullopt : std::optional(it->second);
  };
  report["load_ms"] = since_start(options.until_stdout ? printed : moment("load-finished"));
  report["notice_ms"] = since_start(moment("initialized"));
  json moments = json::object();
  for (const auto& [name, at] : seen) moments[name] = ms(at - start);
  report["moments"] = moments;
  report["user_ms"] = ms(reaped.ru_utime) + running.user_ms;
  report["sys_ms"] = ms(reaped.ru_stime) + running.sys_ms;
  report["cpu_ms"] = report["user_ms"].get<double>() + report["sys_ms"].get<double>();
  report["largest_kib"] = usage.ru_maxrss;

  std::uint64_t tree = 0;
  json processes = json::array();
  for (const auto& [pid, peak] : sampler.peaks()) {
    tree += peak.kib;
    processes.push_back(
        {{"name", peak.name}, {"peak_kib", peak.kib}, {"host", pid == child.pid()}});
  }
  const auto host = sampler.peaks().find(child.pid());
  report["host_peak_kib"] = host == sampler.peaks().end() ? 0 : host->second.kib;
  report["tree_peak_kib"] = tree;
  report["processes"] = processes;
  report["pss"] = pss;
  return report;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parse(argc, argv);
    if (options.site) {
      const auto cwd = std::filesystem::current_path();
      bench::enter_site_root(*options.site, options.root_dir, kept_paths(options));
      std::filesystem::current_path(cwd);
    }
    if (options.exec_only) {
      std::vector<char*> args;
      for (const std::string& arg : options.command) args.push_back(const_cast<char*>(arg.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      throw std::runtime_error("cannot run " + options.command[0]);
    }
    const json report = measure(options);
    std::cout << report.dump() << '\n';
    return report["ok"].get<bool>() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "vintrel-startup-bench: " << e.what() << '\n';
    return 2;
  }
}
