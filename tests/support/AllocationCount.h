#pragma once
// Counts the heap allocations this thread makes while it lives, and keeps the
// call stacks of the first few, so that a test can assert that a stretch of
// frames allocates nothing and, when it does, say where:
//
//   engine::testing::AllocationCount allocations;
//   stepFrames(120);
//   EXPECT_EQ(allocations.count(), 0) << allocations.places();
//
// One counts at a time. Under AddressSanitizer it listens to the sanitizer's
// allocator; otherwise it replaces the global operator new.
#include <string>

namespace engine::testing {

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  long count() const { return count_; }
  // The kept call stacks, one function a line, innermost first.
  std::string places() const;

  // Called for every allocation of the program.
  static void allocated();

  static constexpr int kKeptStacks = 4;
  static constexpr int kStackDepth = 24;

 private:
  struct Stack {
    void* frames[kStackDepth];
    int depth = 0;
  };

  long count_ = 0;
  int kept_ = 0;
  Stack stacks_[kKeptStacks];
};

}  // namespace engine::testing
