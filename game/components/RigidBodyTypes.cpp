// Registration of the rigid-body components.
#include "engine/core/TypeRegistry.h"
#include "game/components/AddRigidBody.h"
#include "game/components/ApplyForce.h"
#include "game/components/ApplyForceToRigidBodyInTheWay.h"
#include "game/components/AttachHingeJointWhenClose.h"
#include "game/components/KeepRigidbodyVerlocityStatic.h"
#include "game/components/RemoveRigidBody.h"
#include "game/components/SyncRigidbodyPositions.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// The lambda runs on a generic builder, so the member pointer alone carries the field's type.
const TypeRegistration<AddRigidBody, Behaviour> addRigidBodyType("AddRigidBody", [](auto& t) {
  t.field("target", &AddRigidBody::target);
});
// An empty target makes the start do nothing. Otherwise only the rigid body is destroyed; the
// target object stays in the scene.
const TypeRegistration<RemoveRigidBody, Behaviour> removeRigidBodyType("RemoveRigidBody", [](auto& t) {
  t.field("target", &RemoveRigidBody::target);
});
// The body and the target are separate fields, each registered under its own member name.
const TypeRegistration<ApplyForce, Behaviour> applyForceType("ApplyForce", [](auto& t) {
  t.field("rb", &ApplyForce::rb)
      .field("target", &ApplyForce::target)
      .field("force", &ApplyForce::force)
      .field("forceMode", &ApplyForce::forceMode);
});
// Both bodies are fields of the component, so neither is implied by the object that carries it.
const TypeRegistration<AttachHingeJointWhenClose, Behaviour> attachHingeType("AttachHingeJointWhenClose", [](auto& t) {
  t.field("primaryRb", &AttachHingeJointWhenClose::primaryRb)
      .field("connectedRb", &AttachHingeJointWhenClose::connectedRb);
});
// from and to have to keep their order of meaning: swapping the two member pointers would still
// compile if their types match.
const TypeRegistration<SyncRigidbodyPositions, Behaviour> syncRigidbodyType("SyncRigidbodyPositions", [](auto& t) {
  t.field("from", &SyncRigidbodyPositions::from).field("to", &SyncRigidbodyPositions::to);
});
// Registered without a describing lambda, so this type lists no fields or operations.
const TypeRegistration<KeepRigidbodyVerlocityStatic, Behaviour> keepVelocityStaticType(
    "KeepRigidbodyVerlocityStatic");
const TypeRegistration<ApplyForceToRigidBodyInTheWay, Behaviour> shotType("ApplyForceToRigidBodyInTheWay", [](auto& t) {
  using S = ApplyForceToRigidBodyInTheWay;
  // S shortens the member pointers within this lambda. Besides settings such as forceMagnitude,
  // the list includes accumulatedTimeSinceLastShot and lastShotTimestamp, so these two are
  // described by name as well. onHitListeners is also a field here, unlike the listeners of
  // OnPlayerCollision, which are not registered.
  t.field("from", &S::from)
      .field("to", &S::to)
      .field("forceMagnitude", &S::forceMagnitude)
      .field("delayBetweenShots", &S::delayBetweenShots)
      .field("accumulatedTimeSinceLastShot", &S::accumulatedTimeSinceLastShot)
      .field("shotMaxDistance", &S::shotMaxDistance)
      .field("forceMode", &S::forceMode)
      .field("optionalShotVisualizationEffect", &S::optionalShotVisualizationEffect)
      .field("optionalCustomShotVisualizationEffect", &S::optionalCustomShotVisualizationEffect)
      .field("optionalShotEffectDuration", &S::optionalShotEffectDuration)
      .field("lastShotTimestamp", &S::lastShotTimestamp)
      .field("onHitListeners", &S::onHitListeners);
});

}  // namespace
}  // namespace vandoly
