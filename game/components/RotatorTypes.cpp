// Registration of the rotators.
#include "engine/core/TypeRegistry.h"
#include "game/components/MaintainConstantRigibodyVelocity.h"
#include "game/components/MaintainRotation.h"
#include "game/components/MaintainRotationToFaceTarget.h"
#include "game/components/Rotate.h"
#include "game/components/RotateBy.h"
#include "game/components/RotateConstantly.h"
#include "game/components/RotateRandomly.h"
#include "game/components/RotateTo.h"
#include "game/components/RotateToFaceTarget.h"
#include "game/components/RotatingItem.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// Both fields multiply: eulerAngles (0, 90, 0) at speed 2 turns 180 degrees per second. Speed
// defaults to 0, so the object stands still until it is set.
const TypeRegistration<Rotate, Behaviour> rotateType("Rotate", [](auto& t) {
  t.field("speed", &Rotate::speed).field("eulerAngles", &Rotate::eulerAngles);
});
// killTween and killTweenOnDisable are missing from this list, unlike RotateTo's, because RotateBy
// keeps no tween handle.
const TypeRegistration<RotateBy, Behaviour> rotateByType("RotateBy", [](auto& t) {
  t.field("target", &RotateBy::target)
      .field("angleDelta", &RotateBy::angleDelta)
      .field("duration", &RotateBy::duration)
      .field("ease", &RotateBy::ease)
      .field("localSpace", &RotateBy::localSpace);
});
// The tweens vector is not described, as it holds handles made while running; killTween is the
// named way to stop them.
const TypeRegistration<RotateTo, Behaviour> rotateToType("RotateTo", [](auto& t) {
  t.field("rotatedObject", &RotateTo::rotatedObject)
      .field("duration", &RotateTo::duration)
      .field("optionalTarget", &RotateTo::optionalTarget)
      .field("localSpace", &RotateTo::localSpace)
      .field("ease", &RotateTo::ease)
      .field("killTweenOnDisable", &RotateTo::killTweenOnDisable)
      .operation("killTween", &RotateTo::killTween);
});
// setMultiplier writes the same value as the multiplier field, and onUpdate reads it each frame,
// so a change takes effect at the next update. A negative value turns a single-axis spin the other
// way.
const TypeRegistration<RotateConstantly, Behaviour> rotateConstantlyType("RotateConstantly", [](auto& t) {
  t.field("target", &RotateConstantly::target)
      .field("angleDelta", &RotateConstantly::angleDelta)
      .field("localSpace", &RotateConstantly::localSpace)
      .field("multiplier", &RotateConstantly::multiplier)
      .operation("setMultiplier", &RotateConstantly::setMultiplier);
});
// The bounds pair up per axis: minRotation.y goes with maxRotation.y, and so on. They are angles
// in degrees, not two poses to blend between.
const TypeRegistration<RotateRandomly, Behaviour> rotateRandomlyType("RotateRandomly", [](auto& t) {
  t.field("rotatedObject", &RotateRandomly::rotatedObject)
      .field("minRotation", &RotateRandomly::minRotation)
      .field("maxRotation", &RotateRandomly::maxRotation);
});
// offsetQuaternion is left out because facingRotation() rebuilds it from offset at each call, so a
// value set for it would be overwritten.
const TypeRegistration<RotateToFaceTarget, Behaviour> rotateToFaceType("RotateToFaceTarget", [](auto& t) {
  t.field("targetToFace", &RotateToFaceTarget::targetToFace)
      .field("rotatedObject", &RotateToFaceTarget::rotatedObject)
      .field("duration", &RotateToFaceTarget::duration)
      .field("rotateConstantlyInUpdate", &RotateToFaceTarget::rotateConstantlyInUpdate)
      .field("offset", &RotateToFaceTarget::offset)
      .field("ignoreAxis", &RotateToFaceTarget::ignoreAxis);
});
// The vector is not normalised, so its length scales the spin: (0, 2, 0) gives 100 degrees per
// second instead of 50. Left at zero, it is replaced when the component starts.
const TypeRegistration<RotatingItem, Behaviour> rotatingItemType("RotatingItem", [](auto& t) {
  t.field("rotationNormal", &RotatingItem::rotationNormal);
});
// Both entries are fields; this type lists no operation.
const TypeRegistration<MaintainRotation, Behaviour> maintainRotationType("MaintainRotation", [](auto& t) {
  t.field("rotation", &MaintainRotation::rotation).field("optionalTransform", &MaintainRotation::optionalTransform);
});
const TypeRegistration<MaintainRotationToFaceTarget, Behaviour> maintainFacingType(
    "MaintainRotationToFaceTarget", [](auto& t) {
      using M = MaintainRotationToFaceTarget;
      // M is local to this lambda. setTarget is listed as an operation beside the target field, so
      // the target has two registered names, and tick is registered by name too.
      t.field("rotatedObject", &M::rotatedObject)
          .field("target", &M::target)
          .field("updateType", &M::updateType)
          .field("smoothing", &M::smoothing)
          .operation("setTarget", &M::setTarget)
          .operation("tick", &M::tick);
    });
// The body is a field of its own, registered under the short name rb, which is separate from the
// member's name in code.
const TypeRegistration<MaintainConstantRigibodyVelocity, Behaviour> constantVelocityType(
    "MaintainConstantRigibodyVelocity", [](auto& t) {
      t.field("velocity", &MaintainConstantRigibodyVelocity::velocity)
          .field("rb", &MaintainConstantRigibodyVelocity::rb);
    });

}  // namespace
}  // namespace vandoly
