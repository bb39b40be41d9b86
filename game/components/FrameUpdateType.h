#pragma once
// What the frame-timed activation components wait for, once per count.
// Stored as a 32-bit integer in content (or by name).
#include <cstdint>
#include <functional>

#include "engine/core/FieldCodec.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

enum class FrameUpdateType : std::int32_t {
  EveryFrame = 0,      // the next frame
  PhysicsStep = 1,     // the next fixed physics step
  EndOFrame = 2,       // the end of the current frame
  AfterAnimation = 3,  // the component's next after-animation (late update) callback
};

// Waits `count` times by `type`, then runs `action`; with a count of 0 or
// less it acts at once. AfterAnimation sets `pending` instead (the component
// acts in its late update); any other value throws std::out_of_range.
engine::Routine waitThenAct(FrameUpdateType type, int count, bool& pending, std::function<void()> action);

}  // namespace vandoly

template <>
struct engine::EnumNames<vandoly::FrameUpdateType> {
  static constexpr std::array<std::pair<const char*, vandoly::FrameUpdateType>, 4> names{
      {{"EveryFrame", vandoly::FrameUpdateType::EveryFrame},
       {"PhysicsStep", vandoly::FrameUpdateType::PhysicsStep},
       {"EndOFrame", vandoly::FrameUpdateType::EndOFrame},
       {"AfterAnimation", vandoly::FrameUpdateType::AfterAnimation}}};
};
