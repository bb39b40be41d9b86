/*
 * Turns a wait type and a count into a coroutine that ends by running the action, or by raising a
 * flag for the late update.
 */
#include "game/components/FrameUpdateType.h"

#include <stdexcept>
#include <string>

namespace vandoly {

engine::Routine waitThenAct(FrameUpdateType type, int count, bool& pending, std::function<void()> action) {
  // A count of 0 skips the switch altogether, so even AfterAnimation acts at once and an unknown
  // value does not throw.
  for (int i = 0; i < count; ++i) {
    switch (type) {
      case FrameUpdateType::EveryFrame:
        co_await engine::nextFrame();
        break;
      case FrameUpdateType::PhysicsStep:
        co_await engine::nextFixedStep();
        break;
      case FrameUpdateType::EndOFrame:
        co_await engine::endOfFrame();
        break;
      case FrameUpdateType::AfterAnimation:
        // `pending` is a reference to the caller's flag, so that flag must outlive the routine.
        // Returning here skips the action below, which the caller then performs.
        pending = true;
        co_return;
      default:
        throw std::out_of_range("FrameUpdateType " + std::to_string(static_cast<int>(type)) + " is not a wait");
    }
  }
  action();
}

}  // namespace vandoly
