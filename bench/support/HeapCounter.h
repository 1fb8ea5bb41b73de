#pragma once
// Counts the heap: every operator new and every C-level allocation (malloc, calloc,
// realloc: the routine frame recycler and C libraries use those) while counting is on.
// Include it in exactly one source of a benchmark program: it replaces the global
// allocation functions of that program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace HeapCounter {
inline std::atomic<bool> g_Counting{false};
inline std::atomic<size_t> g_News{0};
inline std::atomic<size_t> g_Mallocs{0};

inline void Start() {
  g_News = 0;
  g_Mallocs = 0;
  g_Counting = true;
}
inline void Stop() { g_Counting = false; }
inline void Pause() { g_Counting = false; }
inline void Resume() { g_Counting = true; }
inline size_t News() { return g_News.load(); }
inline size_t Mallocs() { return g_Mallocs.load(); }
}  // namespace HeapCounter

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

// C-level allocations (the routine frame recycler, C libraries) count separately from new.
void* malloc(size_t size) {
  if (HeapCounter::g_Counting.load(std::memory_order_relaxed)) HeapCounter::g_Mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  if (HeapCounter::g_Counting.load(std::memory_order_relaxed)) HeapCounter::g_Mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) {
  if (HeapCounter::g_Counting.load(std::memory_order_relaxed)) HeapCounter::g_Mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(block, size);
}
}

namespace {
// HEAP_COUNTER_TRAP=1 stops at the first counted new, for a backtrace in a debugger.
const bool g_Trap = std::getenv("HEAP_COUNTER_TRAP") != nullptr;

void* CountedNew(size_t size) {
  if (HeapCounter::g_Counting.load(std::memory_order_relaxed)) {
    HeapCounter::g_News.fetch_add(1, std::memory_order_relaxed);
    if (g_Trap) __builtin_trap();
  }
  if (void* p = __libc_malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* CountedAlignedNew(size_t size, std::align_val_t align) {
  if (HeapCounter::g_Counting.load(std::memory_order_relaxed)) HeapCounter::g_News.fetch_add(1, std::memory_order_relaxed);
  const size_t a = static_cast<size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t size) { return CountedNew(size); }
void* operator new[](size_t size) { return CountedNew(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedNew(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedNew(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(size_t size, std::align_val_t align) { return CountedAlignedNew(size, align); }
void* operator new[](size_t size, std::align_val_t align) { return CountedAlignedNew(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }

