/*
 * Every update phase ends in the same tick(), and each callback lets it run only when updateType
 * names that phase. A tick works out a goal, masks the ignored axes, checks the dead zone, then
 * shortens or damps the step before writing the position.
 */
#include "game/components/SmoothFollowTransform.h"

#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"

namespace vandoly {

void SmoothFollowTransform::onActivate() {
  engine::Transform& m = moved();
  if (moveToTargetOnEnable && target) m.setPosition(target->position());
  if (updateType == UpdateType::EndOfFrame) startRoutine(doTickAtEndOfFrames());
  // Measured after the jump above, which would otherwise leave a stale offset.
  if (target) originalPositionOffet = target->position() - m.position();
}

void SmoothFollowTransform::onUpdate() {
  if (updateType == UpdateType::EveryFrame) tick();
}

void SmoothFollowTransform::onFixedUpdate() {
  if (updateType == UpdateType::PhysicsStep) tick();
}

void SmoothFollowTransform::onLateUpdate() {
  if (updateType == UpdateType::AfterAnimation) tick();
}

engine::Routine SmoothFollowTransform::doTickAtEndOfFrames() {
  while (true) {
    co_await engine::endOfFrame();
    // Checked on each pass, because updateType can change while the routine runs.
    if (updateType == UpdateType::EndOfFrame) tick();
  }
}

engine::Vec3 SmoothFollowTransform::withoutIgnoredAxes(engine::Vec3 v) const {
  if (ignoreX) v.x = 0.0f;
  if (ignoreY) v.y = 0.0f;
  if (ignoreZ) v.z = 0.0f;
  return v;
}

void SmoothFollowTransform::tick() {
  if (!target) return;
  engine::Transform& m = moved();
  const engine::Vec3 position = m.position();
  engine::Vec3 goal = target->position();
  // With the target at 10 and the object at 7 the offset is 3; a target at 12 gives goal 9.
  if (maintainOriginalPositionOffset) goal -= originalPositionOffet;
  engine::Vec3 step = withoutIgnoredAxes(goal - position);
  // Distance along ignored axes does not count, as they are already zeroed.
  if (engine::math::magnitude(step) < distanceRequiredToMove) return;
  if (smooth && smoothDamp) {
    engine::Vec3 damped = TransformUtils::SmoothDampVector(position, goal, maxDistanceMovedPerSecond);
    if (smoothIgnored.x) damped.x = goal.x;
    if (smoothIgnored.y) damped.y = goal.y;
    if (smoothIgnored.z) damped.z = goal.z;
    // Masked again, since damping worked from the unmasked goal.
    step = withoutIgnoredAxes(damped - position);
  } else if (smooth) {
    // At 2 units per second and a 0.02 s frame, the step is at most 0.04 units.
    step = engine::math::clampMagnitude(step, maxDistanceMovedPerSecond * engine::Time::deltaTime());
  }
  m.setPosition(position + step);
}

}  // namespace vandoly
