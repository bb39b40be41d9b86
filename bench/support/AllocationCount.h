#pragma once
// Counts every heap allocation of the benchmark program (single-threaded
// benchmarks) by replacing the global operator new. Include it in exactly
// one source of a program; read `allocationCount()` before and after the
// work measured. To find where they come from, run the program with
// VANDOLY_ALLOCATION_STACKS set: the stretches passed to `traceAllocations`
// print each allocation's call stack to stderr (addresses for addr2line).
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace bench {
namespace detail {
inline long allocations = 0;
inline bool tracing = false;
inline bool inTrace = false;

inline void trace() {
  inTrace = true;  // the unwinder may allocate on first use
  void* frames[24];
  const int depth = backtrace(frames, 24);
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  (void)!write(STDERR_FILENO, "--\n", 3);
  inTrace = false;
}
}  // namespace detail

inline long allocationCount() { return detail::allocations; }

// Prints the stacks of the allocations made while `on`, when asked for.
inline void traceAllocations(bool on) {
  static const bool asked = std::getenv("VANDOLY_ALLOCATION_STACKS") != nullptr;
  detail::tracing = on && asked;
}

}  // namespace bench

// The compiler sees the malloc behind new once inlined and warns about the free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++bench::detail::allocations;
  if (bench::detail::tracing && !bench::detail::inTrace) bench::detail::trace();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
