// Counts the heap allocations of one program, loaded into it with LD_PRELOAD: malloc, calloc,
// realloc and the aligned forms (operator new comes through malloc). Only the process whose
// executable is named VINTREL_ALLOCS_IN counts, so the driver that starts it can carry the
// library to it; that process takes it out of the environment, so its own children (the web
// and network processes) run without it. On SIGUSR2 it writes the count so far, in decimal, to
// the file VINTREL_ALLOCS_FILE.
//
//   LD_PRELOAD=build/bench/bench/vintrel-malloc-counter.so VINTREL_ALLOCS_IN=vintrel
//   VINTREL_ALLOCS_FILE=/tmp/allocs PROGRAM; then kill -USR2 PID; cat /tmp/allocs

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

// The one piece of mutable global state here: counting every allocation of a process needs it.
constinit std::atomic<std::uint64_t> g_count{0};
constinit std::atomic<bool> g_counting{false};
constinit char g_file[4096] = {};

void count() {
  if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
}

// Async-signal-safe: open, write and close only.
void write_count(int) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* at = end;
  std::uint64_t n = g_count.load(std::memory_order_relaxed);
  do {
    *--at = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  const int fd = open(g_file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  [[maybe_unused]] const auto written = write(fd, at, static_cast<std::size_t>(end - at));
  close(fd);
}

__attribute__((constructor)) void start() {
  const char* name = std::getenv("VINTREL_ALLOCS_IN");
  const char* file = std::getenv("VINTREL_ALLOCS_FILE");
  if (name == nullptr || file == nullptr || std::strlen(file) >= sizeof g_file) return;
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return;
  exe[n] = '\0';
  const char* base = std::strrchr(exe, '/');
  if (std::strcmp(base ? base + 1 : exe, name) != 0) return;
  unsetenv("LD_PRELOAD");
  std::strcpy(g_file, file);
  struct sigaction action = {};
  action.sa_handler = write_count;
  action.sa_flags = SA_RESTART;
  sigaction(SIGUSR2, &action, nullptr);
  g_counting.store(true, std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  count();
  return __libc_malloc(size);
}

void* calloc(std::size_t n, std::size_t size) {
  count();
  return __libc_calloc(n, size);
}

void* realloc(void* p, std::size_t size) {
  count();
  return __libc_realloc(p, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  count();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  count();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  count();
  void* p = __libc_memalign(alignment, size);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}

}  // extern "C"
