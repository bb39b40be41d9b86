#pragma once
// Counts every heap allocation of the benchmark program (single-threaded
// benchmarks) by replacing the global operator new. Include it in exactly
// one source of a program; read `allocationCount()` before and after the
// work measured.
#include <cstdlib>
#include <new>

namespace bench {
namespace detail {
inline long allocations = 0;
}  // namespace detail

inline long allocationCount() { return detail::allocations; }

}  // namespace bench

// The compiler sees the malloc behind new once inlined and warns about the free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++bench::detail::allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
