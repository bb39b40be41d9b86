/*
 * Keeps two objects within a maximum distance by moving one of them when they drift too far apart.
 * The per-frame callback and the end-of-frame routine share tick(), which is also registered as an
 * operation and then runs whatever updateType says. The positions stored by one tick are what the
 * next measures movement against.
 */
#include "game/components/LimitDistanceBetweenObjects.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "game/components/DistanceConstraint.h"

namespace vandoly {
namespace {

using UpdateType = CameraMultiTarget::UpdateType;

const engine::TypeRegistration<LimitDistanceBetweenObjects, engine::Behaviour> registration(
    "LimitDistanceBetweenObjects", [](auto& t) {
      using L = LimitDistanceBetweenObjects;
      t.field("objectA", &L::objectA)
          .field("objectB", &L::objectB)
          .field("maxDistance", &L::maxDistance)
          .field("leadingObjectMovesBackToFollowed", &L::leadingObjectMovesBackToFollowed)
          .field("bMovesToA", &L::bMovesToA)
          .field("updateType", &L::updateType)
          .operation("tick", &L::tick);
    });

}  // namespace

void LimitDistanceBetweenObjects::onActivate() { startRoutine(doTickAtEndOfFrames()); }

void LimitDistanceBetweenObjects::onUpdate() {
  if (updateType == UpdateType::EveryFrame) tick();
}

engine::Routine LimitDistanceBetweenObjects::doTickAtEndOfFrames() {
  while (true) {
    co_await engine::endOfFrame();
    // Tested on every pass, so a change of updateType takes effect without a new activation.
    if (updateType == UpdateType::EndOfFrame) tick();
  }
}

void LimitDistanceBetweenObjects::tick() {
  engine::Transform* a = objectA.get();
  engine::Transform* b = objectB.get();
  if (!a || !b) return;
  const engine::Vec3 positionA = a->position();
  const engine::Vec3 positionB = b->position();
  // With maxDistance 5, A still at 0 and B moved from 4 to 7, B returns to 5 by default; with
  // leadingObjectMovesBackToFollowed off, A is dragged to 2.
  if (engine::math::distance(positionA, positionB) > maxDistance) {
    const bool aMoves = DistanceConstraint::aGivesWay(positionA - lastPositionObjectA, positionB - lastPositionObjectB,
                                                      bMovesToA, leadingObjectMovesBackToFollowed);
    if (aMoves)
      a->setPosition(DistanceConstraint::placeAt(positionB, positionA, maxDistance));
    else
      b->setPosition(DistanceConstraint::placeAt(positionA, positionB, maxDistance));
  }
  lastPositionObjectA = positionA;
  lastPositionObjectB = positionB;
}

}  // namespace vandoly
