/*
 * Compares a transform's position with the last recorded one on each tick and derives a moving
 * flag, a heading and an animation state from it. Either onUpdate or onFixedUpdate drives tick, as
 * updateType says; tick calls setMoving, which plays a state only when the flag flips.
 */
#include "game/sidegames/OrientAndAnimateAccordingToMovement.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/runtime/Time.h"

namespace vandoly::IdleArcade {
namespace {

using Orient = OrientAndAnimateAccordingToMovement;

const engine::TypeRegistration<Orient, engine::Behaviour> registration(
    "OrientAndAnimateAccordingToMovement", [](auto& t) {
      t.field("updateType", &Orient::updateType)
          .field("animator", &Orient::animator)
          .field("movementAnimationTrigger", &Orient::movementAnimationTrigger)
          .field("idleAnimationTrigger", &Orient::idleAnimationTrigger)
          .field("didMoveDistanceThreshold", &Orient::didMoveDistanceThreshold)
          .field("rotate", &Orient::rotate)
          .field("rotationSmoothing", &Orient::rotationSmoothing)
          .field("optionalTransformToOrient", &Orient::optionalTransformToOrient);
    });

constexpr float kStillSeconds = 0.25f;

}  // namespace

engine::Transform& Orient::moved() const {
  if (optionalTransformToOrient) return *optionalTransformToOrient;
  if (animator) return animator->transform();
  return transform();
}

void Orient::onActivate() { lastPosition = moved().position(); }

void Orient::onUpdate() {
  if (updateType == UpdateType::EveryFrame) tick();
}

void Orient::onFixedUpdate() {
  if (updateType == UpdateType::FixedStep) tick();
}

void Orient::tick() {
  engine::Transform& m = moved();
  const engine::Vec3 position = m.position();
  engine::Vec3 d = position - lastPosition;
  // Height is dropped, so rising or falling straight does not count as movement and the heading
  // stays level.
  d.y = 0.0f;
  // lastPosition stays put below the threshold, so slow steps add up: at 0.004 a tick and a
  // threshold of 0.01, the third tick reaches 0.012 and starts movement.
  if (glm::length(d) > didMoveDistanceThreshold) {
    setMoving(true);
    lastPosition = position;
  } else if (moving && engine::Time::time() - movingChangeTimestamp > kStillSeconds) {
    lastPosition = position;
    setMoving(false);
    return;
  } else if (!moving) {
    return;
  }
  // The length check keeps normalize from dividing by zero. rotationSmoothing is the share turned
  // per tick: at 0.8, a turn of 90 degrees has 18 left after one tick.
  if (moving && rotate && glm::length(d) > 0.0f)
    m.setRotation(engine::math::slerp(m.rotation(), engine::math::lookRotation(glm::normalize(d)), rotationSmoothing));
}

void Orient::triggerAnimation() {
  const std::string& state = moving ? movementAnimationTrigger : idleAnimationTrigger;
  if (animator && !state.empty()) animator->play(state);
}

void Orient::setMoving(bool b) {
  // Renewed on a true call even without a flip, so the still time counts from the last step past
  // the threshold.
  if (b) movingChangeTimestamp = engine::Time::time();
  if (b == moving) return;
  moving = b;
  movingChangeTimestamp = engine::Time::time();
  triggerAnimation();
}

}  // namespace vandoly::IdleArcade
