// The global allocation functions, replaced to count calls. The counter is the one piece of
// mutable global state in the benchmark program: counting every operator new of the process
// needs it.

#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Initialised at compile time, because static initialisers in other files may allocate before this
// one's turn would come.
constinit std::atomic<std::uint64_t> g_allocations{0};

void* allocate(std::size_t size) {
  // Relaxed is enough: the count orders no other memory.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which or_throw would take for a failure.
  return std::malloc(size == 0 ? 1 : size);
}

void* allocate_aligned(std::size_t size, std::align_val_t align) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const auto alignment = static_cast<std::size_t>(align);
  // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 *
  // 64 = 128.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* or_throw(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

std::uint64_t bench::allocations() noexcept {
  return g_allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
  return or_throw(allocate(size));
}
void* operator new[](std::size_t size) {
  return or_throw(allocate(size));
}
// The nothrow forms skip or_throw, since an exception leaving a noexcept function would end the
// program; the caller gets null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return or_throw(allocate_aligned(size, align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return or_throw(allocate_aligned(size, align));
}

// The delete forms all end in free, which takes back memory from malloc and aligned_alloc alike; a
// change of allocator above must be matched in each of them.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
