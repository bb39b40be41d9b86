#pragma once
// Resumable routines: C++20 coroutines started on a behaviour.
//
//   engine::Routine Door::doOpen() {
//     co_await engine::waitSeconds(0.5f);   // scaled time
//     co_await engine::nextFrame();
//     co_await engine::endOfFrame();
//     co_await engine::nextFixedStep();
//     co_await engine::waitUntil([&] { return open; });
//     co_await doSwing();                    // a nested routine, to its end
//   }
//   startRoutine(doOpen());
//
// A routine runs at once up to its first wait. It ends when its behaviour's
// object is deactivated or destroyed (not when the behaviour is disabled), or
// when stopped by handle. An exception escaping a routine is logged and ends it.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/RoutineFramePool.h"

namespace engine {

class RoutineScheduler;
struct RoutineEntry;

class Routine {
 public:
  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> parent;  // the routine awaiting this one, if nested

    // Frames come from the pool: routines started every frame reuse them.
    static void* operator new(std::size_t size) { return RoutineFramePool::allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFramePool::release(frame, size); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a Routine runs it nested: it starts at once and the awaiting
  // routine goes on when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  Handle release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

// Names one started routine; empty when the start was refused. The
// scheduler reuses entries, so a handle also keeps its routine's id.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool isRunning() const;
  explicit operator bool() const { return id_ != 0; }
  long id() const { return id_; }

  // Awaiting a handle waits until that routine has ended.
  bool await_ready() const noexcept { return !isRunning(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  RoutineHandle(std::weak_ptr<RoutineEntry> entry, long id) : entry_(std::move(entry)), id_(id) {}
  std::weak_ptr<RoutineEntry> entry_;
  long id_ = 0;
};

enum class WaitKind { Frame, ScaledSeconds, RealSeconds, EndOfFrame, FixedStep, Condition, OtherRoutine };

struct WaitRequest {
  WaitKind kind = WaitKind::Frame;
  float seconds = 0.0f;
  std::function<bool()> condition;
  std::weak_ptr<RoutineEntry> other;
  long otherId = 0;
};

// The awaitable behind every wait.
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(float seconds);
WaitAwaiter waitRealSeconds(float seconds);
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter nextFixedStep();
WaitAwaiter waitUntil(std::function<bool()> condition);
WaitAwaiter waitWhile(std::function<bool()> condition);

}  // namespace engine
