/*
 * Counts a thread's heap allocations and remembers where they came from. A new AllocationCount
 * registers itself in a thread-local pointer; from then on operator new, or the sanitizer's hook,
 * calls allocated(), which adds to the total and stores raw return addresses. Names are looked up
 * only when count() or places() is read, after counting has stopped, because looking them up
 * allocates.
 */
#include "tests/support/AllocationCount.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above, while Clang answers through __has_feature. That test is
// nested because a compiler without __has_feature could not parse it on the same line as the
// defined() check.
#define VANDOLY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANDOLY_ASAN 1
#endif
#endif

#ifdef VANDOLY_ASAN
// The sanitizer runtime's own interface (its headers are not always installed).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*));
void __sanitizer_symbolize_pc(void* pc, const char* format, char* out, size_t size);
}
#endif

namespace engine::testing {
namespace {

// Not an owner, and null when nothing is counting. Being thread-local, it leaves out what other
// threads allocate.
thread_local AllocationCount* counting = nullptr;
// Set while an allocation is being recorded: what recording itself allocates
// (the unwinder loading on first use) is not counted.
thread_local bool recording = false;

// Stops counting for the scope: describing stacks allocates.
class Paused {
 public:
  // Remembers whichever counter is active, which need not be the one being read: a stopped counter
  // can be read while a newer one counts.
  Paused() : was_(std::exchange(counting, nullptr)) {}
  ~Paused() { counting = was_; }

 private:
  AllocationCount* was_;
};

#ifdef VANDOLY_ASAN
void onMalloc(const volatile void*, size_t) { AllocationCount::allocated(); }
void onFree(const volatile void*) {}

void listen() {
  // The static makes the installation happen once per process; the sanitizer has only a few hook
  // slots, and each installation takes one.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
  if (!installed) throw std::runtime_error("AllocationCount: the sanitizer's allocator hooks are taken");
}

std::string symbolize(void* frame) {
  char text[512];
  // A return address: the call is the byte before it.
  __sanitizer_symbolize_pc(static_cast<char*>(frame) - 1, "%F %L", text, sizeof text);
  return text;
}
#else
// Nothing to install: the operator new at the end of the file reports by itself.
void listen() {}

std::string symbolize(void* frame) {
  // The result is one malloc'ed block that holds both the array and its strings, so the text is
  // copied first and a single free releases it. On failure it is null, which free accepts.
  char** names = backtrace_symbols(&frame, 1);
  std::string text = names ? names[0] : "?";
  std::free(names);
  return text;
}
#endif

}  // namespace

// The stack buffer is allocated before counting starts, so recording needs no growing container
// and the buffer itself is not counted.
AllocationCount::AllocationCount() : stacks_(std::make_unique<Stack[]>(kKeptStacks)) {
  if (counting) throw std::logic_error("AllocationCount: another one is already counting");
  listen();
  void* warm[1];
  backtrace(warm, 1);  // loads the unwinder before counting starts
  counting = this;
}

AllocationCount::~AllocationCount() { stop(); }

void AllocationCount::allocated() {
  AllocationCount* c = counting;
  if (!c || recording) return;
  recording = true;
  ++c->total_;
  // Once 4096 stacks are kept, further allocations only raise the total.
  if (c->kept_ < kKeptStacks) {
    Stack& s = c->stacks_[c->kept_++];
    s.depth = backtrace(s.frames, kStackDepth);
  }
  recording = false;
}

const std::string& AllocationCount::describe(void* frame) const {
  auto it = names_.find(frame);
  // The same address turns up in many stacks, so each is symbolized once. References into an
  // unordered_map survive later insertions, so the returned one stays valid.
  if (it == names_.end()) it = names_.emplace(frame, symbolize(frame)).first;
  return it->second;
}

// Matches part of a name in any frame, so everything called beneath an ignored function is left
// out too.
bool AllocationCount::isIgnored(const Stack& stack) const {
  for (int f = 0; f < stack.depth; ++f)
    for (const std::string& function : ignored_)
      if (describe(stack.frames[f]).find(function) != std::string::npos) return true;
  return false;
}

void AllocationCount::ignore(const char* function) {
  // Growing the list allocates, and would otherwise be counted when this is called in the middle
  // of a stretch.
  Paused paused;
  ignored_.emplace_back(function);
}

void AllocationCount::stop() const {
  if (counting == this) counting = nullptr;
}

long AllocationCount::count() const {
  stop();
  if (ignored_.empty()) return total_;
  Paused paused;
  // Only allocations with a kept stack can be taken off. With 5000 in total, 4096 kept and 100 of
  // those ignored, the result is 4900.
  long n = total_;
  for (int i = 0; i < kept_; ++i)
    if (isIgnored(stacks_[i])) --n;
  return n;
}

std::string AllocationCount::lines(const Stack& stack) const {
  // Past the recorder and the allocator: the innermost frame that allocates.
  int first = 0;
  // Goes through the whole stack and keeps the last match, because allocator frames nest: with the
  // recorder at 0, operator new at 1 and its caller at 2, the text starts at 2.
  for (int f = 0; f < stack.depth; ++f) {
    const std::string& name = describe(stack.frames[f]);
    if (name.find("operator new") != std::string::npos || name.find("malloc") != std::string::npos ||
        name.find("calloc") != std::string::npos || name.find("realloc") != std::string::npos)
      first = f + 1;
  }
  std::string text;
  for (int f = first; f < stack.depth; ++f) {
    const std::string& name = describe(stack.frames[f]);
    text += "  " + name + "\n";
    if (name.find("TestBody") != std::string::npos) break;
  }
  return text;
}

std::string AllocationCount::places() const {
  stop();
  Paused paused;
  std::vector<std::pair<std::string, int>> seen;
  for (int i = 0; i < kept_; ++i) {
    if (isIgnored(stacks_[i])) continue;
    std::string place = lines(stacks_[i]);
    // Stacks are grouped by their text, in the order first seen.
    auto it = std::find_if(seen.begin(), seen.end(), [&](auto& s) { return s.first == place; });
    if (it != seen.end()) ++it->second;
    else seen.emplace_back(std::move(place), 1);
  }
  std::string text;
  for (size_t i = 0; i < seen.size() && i < kPlacesShown; ++i)
    text += std::to_string(seen[i].second) + " allocation(s) from:\n" + seen[i].first;
  // With eight distinct places, six are printed and this line reports the other 2.
  if (seen.size() > kPlacesShown) text += "and " + std::to_string(seen.size() - kPlacesShown) + " other places\n";
  return text;
}

}  // namespace engine::testing

#ifndef VANDOLY_ASAN
// The compiler sees the malloc behind new once inlined and warns about the free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  engine::testing::AllocationCount::allocated();
  // A request for zero bytes must still give a non-null pointer, which malloc(0) does not promise.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Goes through the single form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
// Memory from the replaced operator new comes from malloc, so every form of delete has to hand it
// to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
