/*
 * On start this subscribes to the enclosing touch plane and queues a snapshot of the listed bones;
 * after that every late update rewrites the body effector's position weight. The snapshot runs as
 * a routine, so the cache is filled only once the end of that frame has come.
 */
#include "game/posing/IKRestrictBoneMovement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKRestrictBoneMovement, engine::Behaviour> registration(
    "IKRestrictBoneMovement", [](auto& t) {
      t.field("ik", &IKRestrictBoneMovement::ik)
          .field("restrictedTypes", &IKRestrictBoneMovement::restrictedTypes)
          .field("bodyPositionWeight", &IKRestrictBoneMovement::bodyPositionWeight)
          .operation("doSaveBoneOrientations", &IKRestrictBoneMovement::doSaveBoneOrientations);
    });

}  // namespace

void IKRestrictBoneMovement::onStart() {
  touchPlane = TransformUtils::findParent<TouchPlane>(&transform(), true);
  // Without an enclosing plane no listener is attached, but the snapshot is still taken.
  if (TouchPlane* plane = touchPlane.get()) {
    plane->touchToggleListeners.add(this, &IKRestrictBoneMovement::handleTouchToggled);
    plane->touchMovementListeners.add(this, &IKRestrictBoneMovement::handleTouchMoved);
  }
  doSaveBoneOrientations();
}

void IKRestrictBoneMovement::onDeactivate() {
  if (TouchPlane* plane = touchPlane.get()) {
    plane->touchToggleListeners.remove(this, &IKRestrictBoneMovement::handleTouchToggled);
    plane->touchMovementListeners.remove(this, &IKRestrictBoneMovement::handleTouchMoved);
  }
}

void IKRestrictBoneMovement::handleTouchToggled(engine::Vec3, bool) {}

void IKRestrictBoneMovement::handleTouchMoved(engine::Vec3, engine::Vec3) {}

void IKRestrictBoneMovement::doSaveBoneOrientations() { startRoutine(saveBoneOrientations()); }

engine::Routine IKRestrictBoneMovement::saveBoneOrientations() {
  // The wait puts the snapshot behind this frame's update callbacks.
  co_await engine::endOfFrame();
  // The cache object is made once, as a child of this object; later calls reuse it.
  if (!restrictedCache) {
    engine::SceneObject* cacheObject = engine::SceneObject::create("Orientation Cache", &transform());
    restrictedCache = cacheObject->addComponent<IKBoneOrientationCache>();
  }
  // Assigned on every run and before the types are created, so a changed solver is picked up.
  restrictedCache->ik = ik;
  for (engine::BipedEffector type : restrictedTypes) restrictedCache->createType(type);
}

void IKRestrictBoneMovement::onLateUpdate() {
  if (engine::BipedIK* solver = ik.get())
    if (engine::BipedIKEffector* body = solver->effector(engine::BipedEffector::Body))
      body->setPositionWeight(bodyPositionWeight);
}

}  // namespace vandoly
