#pragma once
// Counts the heap allocations this thread makes while it lives, and keeps
// their call stacks, so that a test can assert that a stretch of frames
// allocates nothing and, when it does, say where:
//
//   engine::testing::AllocationCount allocations;
//   stepFrames(120);
//   EXPECT_EQ(allocations.count(), 0) << allocations.places();
//
// One counts at a time. Under AddressSanitizer it listens to the sanitizer's
// allocator (malloc and new alike); otherwise it replaces the global operator
// new.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::testing {

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  // Leaves out the allocations made under `function` (part of its name as
  // the stack shows it): a known one that another change removes.
  void ignore(const char* function);

  // Reading the count or the places ends the stretch counted.
  long count() const;
  // Where the counted allocations came from: each distinct call stack (from
  // the allocating call out to the test), how many times, the first few.
  std::string places() const;

  // Called for every allocation of the program.
  static void allocated();

  static constexpr int kKeptStacks = 4096;  // later allocations count without a stack
  static constexpr int kStackDepth = 32;
  static constexpr int kPlacesShown = 6;

 private:
  struct Stack {
    void* frames[kStackDepth];
    int depth = 0;
  };

  void stop() const;
  bool isIgnored(const Stack& stack) const;
  // The stack's lines from the allocating call to the test's body.
  std::string lines(const Stack& stack) const;
  const std::string& describe(void* frame) const;

  long total_ = 0;
  int kept_ = 0;
  std::unique_ptr<Stack[]> stacks_;
  std::vector<std::string> ignored_;
  mutable std::unordered_map<void*, std::string> names_;
};

}  // namespace engine::testing
