#pragma once
// Where routines' coroutine frames live: blocks of a few size classes, kept on
// per-thread free lists when a routine ends, so that starting the same kinds
// of routine frame after frame reuses memory instead of asking the heap.
// Frames larger than the biggest class, and blocks beyond what a free list
// keeps, go to and from the heap as usual.
#include <cstddef>

namespace engine {

class RoutineFramePool {
 public:
  static void* allocate(std::size_t size);
  static void release(void* block, std::size_t size) noexcept;

  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kClasses = 32;                // up to 2 KiB
  static constexpr std::size_t kKeptPerClass = 512;          // what a free list holds at most
};

}  // namespace engine
