/*
 * Copies a world position and rotation between this object's transform, a solver's effector and
 * the bone that effector drives. `bindToIK` has to run before any copy, because it resolves both
 * ends from the solver and `type`; unbound, the copies silently do nothing. Binding happens at
 * start, or earlier when the enclosing snapshot creates the object and binds it itself. The save
 * methods write this object's transform, and the assign methods read it.
 */
#include "game/posing/IKBoneOrientation.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/math/Vector.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKBoneOrientationCache.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKBoneOrientation, engine::Behaviour> registration("IKBoneOrientation", [](auto& t) {
  t.field("type", &IKBoneOrientation::type)
      .field("ik", &IKBoneOrientation::ik)
      .operation("saveBoneOrientation", &IKBoneOrientation::saveBoneOrientation)
      .operation("saveEffectorOrientation", &IKBoneOrientation::saveEffectorOrientation)
      .operation("assignToEffector", &IKBoneOrientation::assignToEffector)
      .operation("assignToBone", &IKBoneOrientation::assignToBone);
});

}  // namespace

void IKBoneOrientation::onStart() {
  engine::BipedIK* solver = ik.get();
  if (!solver) {
    // Going through `getIK` rather than the cache's field picks up a solver that is reachable only
    // through the cache's placeholder.
    if (auto* cache = TransformUtils::findParent<IKBoneOrientationCache>(&transform(), true)) solver = cache->getIK();
  }
  bindToIK(solver);
}

void IKBoneOrientation::bindToIK(engine::BipedIK* solver) {
  // A null solver is allowed and clears all three fields, so no effector of an earlier solver
  // stays behind.
  ik = solver;
  effector = solver ? solver->effector(type) : nullptr;
  bone = effector ? effector->bone() : nullptr;
}

void IKBoneOrientation::saveBoneOrientation() {
  engine::Transform* b = bone.get();
  if (!b) return;
  transform().setPosition(b->position());
  transform().setRotation(b->rotation());
}

void IKBoneOrientation::saveEffectorOrientation() {
  // `effector` is a raw pointer and does not turn null when its solver is destroyed. Testing the
  // `ik` reference too keeps it from being followed after that.
  if (!effector || !ik) return;
  transform().setPosition(effector->position());
  transform().setRotation(effector->rotation());
}

void IKBoneOrientation::assignToEffector() {
  if (!effector || !ik) return;
  effector->setPosition(transform().position());
  effector->setRotation(transform().rotation());
}

void IKBoneOrientation::assignToBone() {
  engine::Transform* b = bone.get();
  if (!b) return;
  b->setPosition(transform().position());
  b->setRotation(transform().rotation());
}

bool IKBoneOrientation::isPositionChanged(float variance) const {
  const engine::Transform* b = bone.get();
  // Compares position alone, and strictly: with a variance of 0.25, a bone 0.3 away counts as
  // changed and one exactly 0.25 away does not. Without a bone the answer is false.
  return b && engine::math::distance(transform().position(), b->position()) > variance;
}

}  // namespace vandoly
