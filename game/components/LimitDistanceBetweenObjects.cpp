#include "game/components/LimitDistanceBetweenObjects.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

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
          .field("updateType", &L::updateType);
    });

}  // namespace

void LimitDistanceBetweenObjects::onActivate() { startRoutine(doTickAtEndOfFrames()); }

void LimitDistanceBetweenObjects::onUpdate() {
  if (updateType == UpdateType::EveryFrame) tick();
}

engine::Routine LimitDistanceBetweenObjects::doTickAtEndOfFrames() {
  while (true) {
    co_await engine::endOfFrame();
    if (updateType == UpdateType::EndOfFrame) tick();
  }
}

void LimitDistanceBetweenObjects::tick() {
  engine::Transform* a = objectA.get();
  engine::Transform* b = objectB.get();
  if (!a || !b) return;
  const engine::Vec3 positionA = a->position();
  const engine::Vec3 positionB = b->position();
  if (engine::math::distance(positionA, positionB) > maxDistance) {
    const float movedA = engine::math::magnitude(positionA - lastPositionObjectA);
    const float movedB = engine::math::magnitude(positionB - lastPositionObjectB);
    bool aMoves = false;
    if (!bMovesToA) aMoves = leadingObjectMovesBackToFollowed ? movedA > movedB : movedA < movedB;
    engine::Transform& mover = aMoves ? *a : *b;
    const engine::Vec3 anchor = aMoves ? positionB : positionA;
    const engine::Vec3 moverPosition = aMoves ? positionA : positionB;
    mover.setPosition(anchor + engine::math::normalized(moverPosition - anchor) * maxDistance);
  }
  lastPositionObjectA = positionA;
  lastPositionObjectB = positionB;
}

}  // namespace vandoly
