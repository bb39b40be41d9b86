#include "engine/runtime/RoutineFramePool.h"

#include <array>
#include <new>
#include <utility>

namespace engine {
namespace {

struct FreeBlock {
  FreeBlock* next;
};

// Set once the thread's lists are gone: frames released later (a routine
// held by a static) go straight to the heap.
thread_local bool listsGone = false;

struct FreeLists {
  std::array<FreeBlock*, RoutineFramePool::kClasses> heads{};
  std::array<std::size_t, RoutineFramePool::kClasses> counts{};

  ~FreeLists() {
    listsGone = true;
    for (FreeBlock* head : heads)
      while (head) ::operator delete(std::exchange(head, head->next));
  }
};

FreeLists* freeLists() {
  thread_local FreeLists lists;
  return listsGone ? nullptr : &lists;
}

// The class of a size, or kClasses when it is too large for any.
std::size_t classOf(std::size_t size) {
  return size == 0 ? 0 : (size - 1) / RoutineFramePool::kGranule;
}

}  // namespace

void* RoutineFramePool::allocate(std::size_t size) {
  const std::size_t c = classOf(size);
  if (c >= kClasses) return ::operator new(size);
  FreeLists* lists = freeLists();
  if (FreeBlock* block = lists ? lists->heads[c] : nullptr) {
    lists->heads[c] = block->next;
    --lists->counts[c];
    return block;
  }
  return ::operator new((c + 1) * kGranule);
}

void RoutineFramePool::release(void* block, std::size_t size) noexcept {
  const std::size_t c = classOf(size);
  if (c >= kClasses) return ::operator delete(block);
  FreeLists* lists = freeLists();
  if (!lists || lists->counts[c] >= kKeptPerClass) return ::operator delete(block);
  lists->heads[c] = new (block) FreeBlock{lists->heads[c]};
  ++lists->counts[c];
}

}  // namespace engine
