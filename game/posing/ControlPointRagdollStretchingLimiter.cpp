/*
 * Works with two points: applyTransformation keeps the dragged one on a leash around the limb, and
 * onUpdate lets the pulling one follow it during a touch or glides the dragged one back after it.
 * The first applyTransformation looks up the bones and measures the stretch limit, and onUpdate
 * does nothing before that. Both points are reached through the base class, which sees the pulling
 * one as the transformed control point.
 */
#include "game/posing/ControlPointRagdollStretchingLimiter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/posing/RagdollGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ControlPointRagdollStretchingLimiter, ControlPointTransformation> registration(
    "ControlPointRagdollStretchingLimiter", [](auto&) {});

}  // namespace

void ControlPointRagdollStretchingLimiter::onCreate() {
  ControlPointTransformation::onCreate();
  GuidePoint* point = guidePoint.get();
  engine::Transform* former = controlPoint();
  // An already assigned transformed point means no split is made. Where the split is made, the
  // assignment below also keeps the base onStart from creating another point.
  if (transformedControlPoint || !point || !former) return;
  engine::SceneObject* dragged = engine::SceneObject::create("TransformedControlPoint", former->parent());
  dragged->transform().setPosition(former->position());
  // controlPoint() returns the new object from here on, which is why the former transform was
  // fetched first.
  point->controlPoint = &dragged->transform();
  transformedControlPoint = former;
}

bool ControlPointRagdollStretchingLimiter::isBehind(engine::Vec3 forward, engine::Vec3 toOther) {
  return engine::math::dot(forward, toOther) < 0.0f;
}

void ControlPointRagdollStretchingLimiter::initialize(engine::Transform& dragged) {
  // For any other kind of guide point both bones stay null, and then neither the leash nor the
  // following acts.
  ragdollGuidePoint = dynamic_cast<RagdollGuidePoint*>(guidePoint.get());
  engine::Rigidbody* limb = ragdollGuidePoint ? ragdollGuidePoint->limbBody() : nullptr;
  bone = limb ? &limb->transform() : nullptr;
  parentBone = ragdollGuidePoint ? ragdollGuidePoint->limbParent() : nullptr;
  if (bone && parentBone)
    maxDistanceFromParentBone = kStretchRatio * engine::math::distance(bone->position(), parentBone->position());
  if (engine::Transform* pulling = transformedControlPoint.get()) {
    // Both points start together, so the first pull has no built-up gap behind it.
    pulling->setPosition(dragged.position());
    pulling->object().setActive(true);
  }
  initialized = true;
}

void ControlPointRagdollStretchingLimiter::applyTransformation() {
  engine::Transform* dragged = controlPoint();
  if (!dragged) return;
  if (!initialized) initialize(*dragged);
  const engine::Transform* limb = bone.get();
  if (!limb) return;
  // A finger 4 units from the limb leaves the dragged point 1.5 units away in the same direction.
  const engine::Vec3 fromLimb = dragged->position() - limb->position();
  if (engine::math::magnitude(fromLimb) > kMaxDragDistance)
    dragged->setPosition(limb->position() + engine::math::normalized(fromLimb) * kMaxDragDistance);
}

void ControlPointRagdollStretchingLimiter::onUpdate() {
  engine::Transform* dragged = controlPoint();
  engine::Transform* pulling = transformedControlPoint.get();
  if (!initialized || !dragged || !pulling || !guidePoint) return;
  const bool touched = guidePoint->isTouchDown;
  if (touched != isTouchDown) {
    isTouchDown = touched;
    // Killed on both edges of a touch, so that a running glide cannot fight the finger that grabs
    // the point again.
    tween.kill();
    if (!touched)
      tween = engine::TransformTweens::move(*dragged, pulling->position(), kReleaseGlideSeconds)
                  .setEase(engine::Ease::OutCubic);
  }
  if (touched) follow(*dragged);
}

void ControlPointRagdollStretchingLimiter::follow(engine::Transform& dragged) {
  const engine::Transform* limb = bone.get();
  const engine::Transform* parent = parentBone.get();
  engine::Transform& pulling = *transformedControlPoint;
  if (!limb || !parent) return;
  const engine::Vec3 outward = engine::math::normalized(limb->position() - parent->position());
  // With outward (1, 0, 0) and the finger at (-0.2, 0.5, 0) from the limb, the dot product is
  // -0.2: behind, so following is allowed even at full stretch.
  behind = isBehind(outward, dragged.position() - limb->position());
  const bool stretched = engine::math::distance(limb->position(), parent->position()) >= maxDistanceFromParentBone;
  if (stretched && !behind) return;
  // The share is per call and ignores frame time: a gap of 1 becomes 0.75, then 0.5625.
  const engine::Vec3 to = pulling.position() + (dragged.position() - pulling.position()) * kFollowShare;
  if (auto* body = pulling.object().getComponent<engine::Rigidbody>())
    body->movePosition(to);
  else
    pulling.setPosition(to);
}

}  // namespace vandoly
