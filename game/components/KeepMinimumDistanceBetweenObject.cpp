/*
 * Pushes two objects apart when they come too close. The update callbacks and an end-of-frame
 * routine all lead to tick(), and updateType lets one phase through. Each tick compares the
 * current positions with those stored by the one before to choose which object gives way.
 */
#include "game/components/KeepMinimumDistanceBetweenObject.h"

#include "engine/math/Vector.h"
#include "game/components/DistanceConstraint.h"

namespace vandoly {

using UpdateType = CameraMultiTarget::UpdateType;

void KeepMinimumDistanceBetweenObject::onActivate() { startRoutine(doTickAtEndOfFrames()); }

void KeepMinimumDistanceBetweenObject::onUpdate() {
  if (updateType == UpdateType::EveryFrame) tick();
}

void KeepMinimumDistanceBetweenObject::onFixedUpdate() {
  if (updateType == UpdateType::PhysicsStep) tick();
}

engine::Routine KeepMinimumDistanceBetweenObject::doTickAtEndOfFrames() {
  while (true) {
    co_await engine::endOfFrame();
    if (updateType == UpdateType::EndOfFrame) tick();
  }
}

void KeepMinimumDistanceBetweenObject::tick() {
  engine::Transform* a = objectA.get();
  engine::Transform* b = objectB.get();
  if (!enabled() || !a || !b) return;
  const engine::Vec3 positionA = a->position();
  const engine::Vec3 positionB = b->position();
  // With minDistance 2, A still at 0 and B moved from 3 to 1, B gives way by default: it lands at
  // 2, or back at 3 with snapBackToPreviousPosition.
  if (engine::math::distance(positionA, positionB) < minDistance) {
    const bool aMoves = DistanceConstraint::aGivesWay(positionA - lastPositionObjectA, positionB - lastPositionObjectB,
                                                      bMovesToA, movedObjectMovesBack);
    if (aMoves)
      a->setPosition(snapBackToPreviousPosition ? lastPositionObjectA
                                                : DistanceConstraint::placeAt(positionB, positionA, minDistance));
    else
      b->setPosition(snapBackToPreviousPosition ? lastPositionObjectB
                                                : DistanceConstraint::placeAt(positionA, positionB, minDistance));
  }
  lastPositionObjectA = positionA;
  lastPositionObjectB = positionB;
}

}  // namespace vandoly
