#pragma once
// Moves an object (optionalMovedObject, else its own) after `target`: each
// tick it steps toward the target's position (less the offset taken on
// activation, with maintainOriginalPositionOffset), never on the ignore
// axes, and not at all while it is within distanceRequiredToMove of the goal.
// With `smooth` the step is capped at maxDistanceMovedPerSecond units per
// second, or with smoothDamp damped critically with that many seconds of
// smoothing time, from rest on every tick (the smoothIgnored axes go straight
// to the goal); without `smooth` it lands on the goal.
//
// On activation, with moveToTargetOnEnable, the object first jumps onto the
// target, so the offset taken after it is 0. updateType picks the tick
// phase; EndOfFrame ticks from a routine that only activation starts, which
// runs until the object is deactivated (switching the component off does
// not stop it; on again starts another). Camera components and the side
// game's carried stack add followers at run time.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/common/FlagsVector3.h"

namespace vandoly {

class SmoothFollowTransform : public engine::Behaviour {
 public:
  enum class UpdateType : std::int32_t {
    EveryFrame = 0,      // the per-frame update
    PhysicsStep = 1,     // the fixed physics step (frame time = the step)
    EndOfFrame = 2,      // the end of the frame, from a routine
    AfterAnimation = 3,  // the late update after animation
  };

  engine::Ref<engine::Transform> optionalMovedObject;
  engine::Ref<engine::Transform> target;
  bool moveToTargetOnEnable = true;
  bool smooth = true;
  bool smoothDamp = false;
  float maxDistanceMovedPerSecond = 1.0f;  // units per second, or seconds of smoothing with smoothDamp
  FlagsVector3 smoothIgnored;
  bool ignoreX = false;
  bool ignoreY = false;
  bool ignoreZ = false;
  float distanceRequiredToMove = 0.0f;  // dead zone
  UpdateType updateType = UpdateType::EveryFrame;
  bool maintainOriginalPositionOffset = false;
  engine::Vec3 originalPositionOffet{0.0f};  // target − moved, taken on activation

  void onActivate() override;
  void onUpdate() override;
  void onFixedUpdate() override;
  void onLateUpdate() override;

  void setUpdateType(UpdateType type) { updateType = type; }
  void setMaxDistanceMovedPerSecond(float speed) { maxDistanceMovedPerSecond = speed; }
  void tick();

 private:
  engine::Transform& moved() { return optionalMovedObject ? *optionalMovedObject : transform(); }
  engine::Vec3 withoutIgnoredAxes(engine::Vec3 v) const;
  engine::Routine doTickAtEndOfFrames();
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::SmoothFollowTransform::UpdateType> {
  using E = vandoly::SmoothFollowTransform::UpdateType;
  static constexpr std::array<std::pair<const char*, E>, 4> names{{{"EveryFrame", E::EveryFrame},
                                                                   {"PhysicsStep", E::PhysicsStep},
                                                                   {"EndOfFrame", E::EndOfFrame},
                                                                   {"AfterAnimation", E::AfterAnimation}}};
};
}  // namespace engine
