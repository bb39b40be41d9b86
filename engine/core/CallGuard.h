#pragma once
// The one guard around every call from the engine into game code: lifecycle
// and frame callbacks, contact and trigger callbacks, animation events, root
// motion, listeners, delayed calls and UI handlers. An exception escaping the
// call is logged through Log::exception with its type, its message and the
// caller it came from:
//
//   MissingReference in GuidePoint on Level01/Player/RightHand: <what()>
//
// and only that call ends: the walk around it (the other behaviours of the
// frame, the other listeners of the invoke) goes on, and the next frame calls
// it again. A misconfigured component therefore costs its own work, never the
// frame.
//
// Cost: nothing while nothing throws (a try block unwinds by tables); the
// caller is only looked at, and named, on the exception's path. It is given
// as a Ref because the call may have destroyed it before throwing.
//
// Tests that assert an exception make the guard rethrow for their scope:
//   engine::CallGuard::Rethrow rethrow;
//   EXPECT_THROW(world.step(), MissingReference);
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class CallGuard {
 public:
  // While alive, guarded calls let their exceptions through. Nests.
  class Rethrow {
   public:
    Rethrow();
    ~Rethrow();
    Rethrow(const Rethrow&) = delete;
    Rethrow& operator=(const Rethrow&) = delete;
  };

  static bool rethrows();

  // Logs the exception being handled, naming `caller` (alive, or null for a
  // callback that belongs to no object or whose object died in the call), or
  // rethrows it under Rethrow. Only valid inside a catch block.
  static void handleCurrentException(const Object* caller);
  // The same line, after `lead`, and never rethrown: for callers that cannot
  // let an exception through (a routine's coroutine frame).
  static void logCurrentException(const Object* caller, std::string_view lead = {});

  // How a log line names a caller: "GuidePoint on Level01/Player/RightHand"
  // for a component, the path for a scene object, the type for anything else.
  static std::string describe(const Object* caller);
};

namespace detail {
inline const Object* liveCaller(std::nullptr_t) { return nullptr; }
template <typename T>
const Object* liveCaller(const Ref<T>& caller) {
  return caller.get();
}
}  // namespace detail

// Runs `call`, guarded on behalf of `caller`: a Ref to the object whose code
// it is, or nullptr for a callback of nobody.
template <typename Caller, typename F>
void guardedCall(const Caller& caller, F&& call) {
  try {
    std::forward<F>(call)();
  } catch (...) {
    CallGuard::handleCurrentException(detail::liveCaller(caller));
  }
}

}  // namespace engine
