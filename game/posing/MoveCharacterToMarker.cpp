/*
 * Runs a marker move as tweens plus a routine that waits for the stop. Activation starts the
 * tweens and the routine; until the routine clears `moving`, onUpdate may turn the character
 * toward the marker. The derived class supplies the transform and hears of the start and the stop
 * through its hooks.
 */
#include "game/posing/MoveCharacterToMarker.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/tween/TransformTweens.h"

namespace vandoly {
namespace {

using C = MoveCharacterToMarker;
const engine::TypeRegistration<C, engine::Behaviour> registration("MoveCharacterToMarker", [](auto& t) {
  t.field("duration", &C::duration).field("rotation", &C::rotation);
});

}  // namespace

void MoveCharacterToMarker::onActivate() {
  engine::Transform* moved = movedTransform();
  // Must precede onMoveStarted, whose overrides may rely on the moved character being there.
  if (!moved) return;
  onMoveStarted();
  // The marker's position is read once here, so moving the marker later does not redirect the
  // tween.
  engine::TransformTweens::move(*moved, transform().position(), duration);
  if (rotation == RotationType::RotateAtStart) turnToMarker(*moved, kStartTurn);
  if (rotation == RotationType::RotateForDuration) turnToMarker(*moved, duration);
  moving = true;
  startRoutine(stopBeforeTheEnd());
}

engine::Routine MoveCharacterToMarker::stopBeforeTheEnd() {
  // With the default duration of 1 s the stop comes after 0.75 s, while the position tween still
  // has 0.25 s to run.
  co_await engine::waitSeconds(duration - kStopBeforeEnd);
  // Cleared before the end turn starts; otherwise onUpdate would keep writing the rotation that
  // the turn is tweening.
  moving = false;
  engine::Transform* moved = movedTransform();
  if (!moved) co_return;
  onMoveStopping();
  if (rotation == RotationType::RotateAtEnd || rotation == RotationType::RotateToMovementAndAtEnd)
    turnToMarker(*moved, kEndTurn);
}

void MoveCharacterToMarker::onUpdate() {
  if (!moving || rotation != RotationType::RotateToMovementAndAtEnd) return;
  engine::Transform* moved = movedTransform();
  if (!moved) return;
  const engine::Vec3 toMarker = transform().position() - moved->position();
  if (engine::math::sqrMagnitude(toMarker) <= 0.0f) return;  // arrived: no way to look along
  moved->setRotation(engine::math::nlerp(moved->rotation(), engine::math::lookRotation(toMarker), kTurnTowardMovement));
}

void MoveCharacterToMarker::turnToMarker(engine::Transform& moved, float seconds) {
  engine::TransformTweens::rotateQuaternion(moved, transform().rotation(), seconds);
}

}  // namespace vandoly
