#include "tests/support/AllocationCount.h"

#include <execinfo.h>

#include <cstdlib>
#include <new>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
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

thread_local AllocationCount* counting = nullptr;
// Set while an allocation is being recorded: what recording itself allocates
// (the unwinder loading on first use) is not counted.
thread_local bool recording = false;

#ifdef VANDOLY_ASAN
void onMalloc(const volatile void*, size_t) { AllocationCount::allocated(); }
void onFree(const volatile void*) {}

void listen() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
  if (!installed) throw std::runtime_error("AllocationCount: the sanitizer's allocator hooks are taken");
}

std::string describe(void* frame) {
  char text[512];
  // A return address: the call is the byte before it.
  __sanitizer_symbolize_pc(static_cast<char*>(frame) - 1, "%F %L", text, sizeof text);
  return text;
}
#else
void listen() {}

std::string describe(void* frame) {
  char** names = backtrace_symbols(&frame, 1);
  std::string text = names ? names[0] : "?";
  std::free(names);
  return text;
}
#endif

}  // namespace

AllocationCount::AllocationCount() {
  if (counting) throw std::logic_error("AllocationCount: another one is already counting");
  listen();
  void* warm[1];
  backtrace(warm, 1);  // loads the unwinder before counting starts
  counting = this;
}

AllocationCount::~AllocationCount() { counting = nullptr; }

void AllocationCount::allocated() {
  AllocationCount* c = counting;
  if (!c || recording) return;
  recording = true;
  ++c->count_;
  if (c->kept_ < kKeptStacks) {
    Stack& s = c->stacks_[c->kept_++];
    s.depth = backtrace(s.frames, kStackDepth);
  }
  recording = false;
}

std::string AllocationCount::places() const {
  std::string text;
  AllocationCount* const was = counting;
  counting = nullptr;  // describing allocates
  for (int i = 0; i < kept_; ++i) {
    text += "allocation " + std::to_string(i + 1) + ":\n";
    // The first frames are this recorder and the allocator.
    for (int f = 0; f < stacks_[i].depth; ++f) text += "  " + describe(stacks_[i].frames[f]) + "\n";
  }
  counting = was;
  return text;
}

}  // namespace engine::testing

#ifndef VANDOLY_ASAN
// The compiler sees the malloc behind new once inlined and warns about the free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  engine::testing::AllocationCount::allocated();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
