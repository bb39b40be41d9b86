/*
 * Declares the component's settings next to its running state: lastPosition, moving and
 * movingChangeTimestamp are written while it runs and are not among the registered fields. The
 * setters for the two trigger names only store them.
 */
#pragma once
// Turns a character toward where it moves and plays its movement state
// while it moves, its idle state once it has stood still for 0.25 s.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace vandoly::IdleArcade {

class OrientAndAnimateAccordingToMovement : public engine::Behaviour {
 public:
  enum class UpdateType : std::int32_t { EveryFrame = 0, FixedStep = 1 };

  UpdateType updateType = UpdateType::EveryFrame;
  engine::Ref<engine::Animator> animator;
  std::string movementAnimationTrigger;
  std::string idleAnimationTrigger;
  engine::Vec3 lastPosition{0.0f};
  bool moving = false;
  float movingChangeTimestamp = 0.0f;  // game seconds
  // A distance on the ground plane from lastPosition, not a speed; a step of exactly this length
  // does not count.
  float didMoveDistanceThreshold = 0.01f;
  bool rotate = true;
  float rotationSmoothing = 0.8f;
  // When set, this transform is both measured and turned, in place of the animator's, or of this
  // object's own if there is no animator.
  engine::Ref<engine::Transform> optionalTransformToOrient;

  void onActivate() override;
  void onUpdate() override;
  void onFixedUpdate() override;

  void triggerAnimation();
  // Read at the next change to idle; to show a new state while already standing, call
  // triggerAnimation afterwards.
  void setIdleAnimationTrigger(const std::string& trigger) { idleAnimationTrigger = trigger; }
  void setMovementAnimationTrigger(const std::string& trigger) { movementAnimationTrigger = trigger; }
  void setMoving(bool b);

 private:
  engine::Transform& moved() const;
  void tick();
};

}  // namespace vandoly::IdleArcade

namespace engine {
// Pairs the enum's values with their names. The array length is explicit, so a third value needs
// both a new pair and a count of 3.
template <>
struct EnumNames<vandoly::IdleArcade::OrientAndAnimateAccordingToMovement::UpdateType> {
  using E = vandoly::IdleArcade::OrientAndAnimateAccordingToMovement::UpdateType;
  static constexpr std::array<std::pair<const char*, E>, 2> names{
      {{"EveryFrame", E::EveryFrame}, {"FixedStep", E::FixedStep}}};
};
}  // namespace engine
