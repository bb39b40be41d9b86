/*
 * Copies this object's local pose onto a bone in late update, each of position, scale and rotation
 * behind its own switch. Weight blends scale and rotation only.
 */
#include "game/posing/PinAnimatorBone.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

namespace vandoly {
namespace {

using C = PinAnimatorBone;
const engine::TypeRegistration<C, engine::Behaviour> registration("PinAnimatorBone", [](auto& t) {
  t.field("bone", &C::bone)
      .field("position", &C::position)
      .field("rotation", &C::rotation)
      .field("scale", &C::scale)
      .field("weight", &C::weight)
      .field("ignoredAxis", &C::ignoredAxis)
      .operation("setWeight", &C::setWeight);
});

}  // namespace

void PinAnimatorBone::onLateUpdate() {
  if (weight == 0.0f || !bone) return;
  engine::Transform& pinned = *bone;
  // Not blended: even a weight of 0.1 moves the bone all the way.
  if (position) pinned.setLocalPosition(transform().localPosition());
  if (scale) {
    const engine::Vec3 from = pinned.localScale();
    // A bone scale of 1 and a pin scale of 2 at weight 0.25 give 1.25.
    pinned.setLocalScale(from + (transform().localScale() - from) * std::clamp(weight, 0.0f, 1.0f));
  }
  if (rotation) pinRotation(pinned);
}

void PinAnimatorBone::pinRotation(engine::Transform& pinned) const {
  // At full weight with no ignored axis the rotation is copied exactly, without the Euler
  // conversion or the blend.
  if (engine::math::approximately(weight, 1.0f) && !ignoredAxis.isAnyIgnored()) {
    pinned.setLocalRotation(transform().localRotation());
    return;
  }
  if (weight <= 0.0f) return;
  engine::Quat target = transform().localRotation();
  if (ignoredAxis.isAnyIgnored()) {
    const engine::Vec3 own = engine::math::toEuler(pinned.localRotation());
    const engine::Vec3 pin = engine::math::toEuler(target);
    // With only y ignored, a bone at (10, 20, 30) and a pin at (40, 50, 60) give a target of (40,
    // 20, 60), and the blend below then works toward that.
    target = engine::math::fromEuler(ignoredAxis.x ? own.x : pin.x, ignoredAxis.y ? own.y : pin.y,
                                     ignoredAxis.z ? own.z : pin.z);
  }
  pinned.setLocalRotation(engine::math::nlerp(pinned.localRotation(), target, weight));
}

}  // namespace vandoly
