/*
 * Runs a draggable control point from start through settling, touches and fixed steps. onStart
 * collects the control body, joint and progress behaviour; settle then waits, places the point and
 * sets initialized, without which handleTouchToggled and handleTouchMoved return at once. A touch
 * makes the control body kinematic, snapToBounds limits proposed positions, and a release on a
 * touch line starts a glide during which movingToBone holds off the leash in onFixedUpdate. These
 * paths share the flags isTouchDown, autocompleted and movingToBone, so the order in which they
 * are read and changed matters.
 */
#include "game/posing/RagdollGuidePoint.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/TransformUtils.h"
#include "game/posing/ControlPointTransformation.h"
#include "game/posing/RagdollGuidePointProgressProviderBehavior.h"
#include "game/posing/TouchLine.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {
namespace {

using G = RagdollGuidePoint;
const engine::TypeRegistration<G, GuidePoint> registration("RagdollGuidePoint", [](auto& t) {
  t.field("snapToOriginal", &G::snapToOriginal)
      .field("maintainOriginalPositionWhenTouchDown", &G::maintainOriginalPositionWhenTouchDown)
      .field("maintainedOriginalPositionOffset", &G::maintainedOriginalPositionOffset)
      .field("touchDistanceToPointToMove", &G::touchDistanceToPointToMove)
      .field("impenetrableLayerMasks", &G::impenetrableLayerMasks)
      .field("impenetrableObstacleRaycastLength", &G::impenetrableObstacleRaycastLength)
      .field("massWhenTouchLifted", &G::massWhenTouchLifted)
      .field("maintainKinematic", &G::maintainKinematic)
      .field("delayBeforeSnappingToLimb", &G::delayBeforeSnappingToLimb)
      .field("maxDistanceFromBone", &G::maxDistanceFromBone)
      .field("limb", &G::limb)
      .field("effectorType", &G::effectorType)
      .operation("snapControlPointToLimb", &G::snapControlPointToLimb)
      .operation("updateMass", &G::updateMass)
      .operation("cancelMovingToBone", &G::cancelMovingToBone);
});

// Chooses per axis: with only x flagged, (1, 2, 3) and (4, 5, 6) give (1, 5, 6).
engine::Vec3 pick(const FlagsVector3& flags, engine::Vec3 flagged, engine::Vec3 other) {
  return {flags.x ? flagged.x : other.x, flags.y ? flagged.y : other.y, flags.z ? flagged.z : other.z};
}

}  // namespace

// ---- start and settling ----

void RagdollGuidePoint::onStart() {
  if (impenetrableLayerMasks == engine::LayerMask())
    impenetrableLayerMasks = engine::Physics::getMask({"Obstacle", "Water"});
  controlPointTransformation = getComponent<ControlPointTransformation>();
  initialieReferences();
  rb = TransformUtils::find<engine::Rigidbody>(&transform(), kSearchDepth, true);
  joint = getJoint();
  // Read before updateMass, which may overwrite the body's mass with massWhenTouchLifted.
  if (rb) originalMass = rb->mass();
  updateMass();
  startRoutine(settle());
  progressBehavior = TransformUtils::find<RagdollGuidePointProgressProviderBehavior>(&transform(), kSearchDepth, true);
  if (progressBehavior) progressBehavior->guidePoint = this;
}

engine::ConfigurableJoint* RagdollGuidePoint::getJoint() {
  if (joint) return joint.get();
  return TransformUtils::find<engine::ConfigurableJoint>(&transform(), kSearchDepth, true);
}

engine::Rigidbody* RagdollGuidePoint::limbBody() const {
  const engine::ConfigurableJoint* j = joint.get();
  return j ? j->connectedBody.get() : nullptr;
}

engine::Transform* RagdollGuidePoint::limbParent() const {
  const engine::Rigidbody* body = limbBody();
  if (!body) return nullptr;
  if (const auto* own = body->getComponent<engine::ConfigurableJoint>(); own && own->connectedBody)
    return &own->connectedBody->transform();
  return body->transform().parent();
}

void RagdollGuidePoint::snapControlPointToLimb() { startRoutine(settle()); }

engine::Routine RagdollGuidePoint::settle() {
  co_await engine::waitSeconds(delayBeforeSnappingToLimb);
  if (!controlPoint) co_return;
  const engine::Rigidbody* body = limbBody();
  // Read before the object moves, because that move can carry the control point along.
  const engine::Vec3 here = controlPoint->position();
  originalPosition = body ? pick(snapToOriginal, body->transform().position(), here) : here;
  transform().setPosition(originalPosition);
  controlPoint->setLocalPosition(engine::Vec3(0.0f));
  controlPoint->object().setActive(true);
  distanceBone = limbParent();
  if (maintainKinematic && rb) rb->setIsKinematic(true);
  // Set last, so no touch is handled while the point is still being placed for the first time.
  initialized = true;
}

void RagdollGuidePoint::updateMass() {
  if (massWhenTouchLifted <= 0.0f || !rb) return;
  rb->setMass(isTouchDown ? originalMass : massWhenTouchLifted);
}

// ---- touches ----

void RagdollGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  if (!initialized) return;
  if (touchDown) {
    // A touch-down beyond the limit returns before the base handler hears of it: with a limit of
    // 1, one at a distance of 1.5 is ignored.
    if (touchDistanceToPointToMove > 0.0f &&
        getTouchDistanceToControlPointRespectIgnoredAxis() > touchDistanceToPointToMove)
      return;
    cancelMovingToBone();
  } else if (isTouchDown && !autocompleted && !autocompleting && !movingToBone) {
    // Raised now although the glide begins at the end of the frame, so the leash in onFixedUpdate
    // already stands back and a second release starts no second glide.
    movingToBone = true;
    startRoutine(glideOntoLine());
  }
  GuidePoint::handleTouchToggled(worldPosition, touchDown);
  if (autocompleted) return;
  // Comes after the base handler so that isTouchDown is the new state.
  if (rb) rb->setIsKinematic(isTouchDown || maintainKinematic);
  updateMass();
}

// A released point on a touch line slides back onto the line; on a plane it stays.
engine::Routine RagdollGuidePoint::glideOntoLine() {
  co_await engine::endOfFrame();
  auto* line = dynamic_cast<TouchLine*>(touchPlane.get());
  // A touch that came before the end of the frame has cleared movingToBone, and then no tween may
  // start.
  if (!line || !controlPoint || !movingToBone) {
    movingToBone = false;
    co_return;
  }
  // The completion callback may run when the point is gone, so it holds a Ref and not a bare this.
  engine::Ref<RagdollGuidePoint> self = this;
  movingToBoneTween =
      engine::TransformTweens::move(*controlPoint, line->snapToLine(controlPoint->position()), kReleaseGlideSeconds)
          .setEase(engine::Ease::OutCubic)
          .onComplete([self] {
            if (self) self->movingToBone = false;
          });
}

void RagdollGuidePoint::cancelMovingToBone() {
  movingToBoneTween.kill();
  // Also stops a glide whose routine is still waiting and has no tween yet.
  movingToBone = false;
}

void RagdollGuidePoint::cancelTouch() {
  GuidePoint::cancelTouch();
  if (!maintainKinematic && rb) rb->setIsKinematic(false);
  updateMass();
}

void RagdollGuidePoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
  if (!initialized) return;
  GuidePoint::handleTouchMoved(worldPosition, touchDelta);
  if (!isTouchDown || autocompleted) return;
  worldTouchPosition = worldPosition;
  if (controlPointTransformation) controlPointTransformation->applyTransformation();
}

// ---- bounds ----

bool RagdollGuidePoint::obstacleInTheWay(engine::Vec3 position) const {
  const engine::Vec3 from = controlPoint->position();
  const engine::Vec3 move = position - from;
  // A zero move has no direction to normalize.
  if (engine::math::magnitude(move) <= 0.0f) return false;
  // The ray has a fixed length, not that of the move: at 1.5 a move of 0.1 is refused by an
  // obstacle 1.2 ahead.
  return engine::Physics::raycast(from, engine::math::normalized(move), impenetrableObstacleRaycastLength,
                                  impenetrableLayerMasks);
}

engine::Vec3 RagdollGuidePoint::withMaintainedAxes(engine::Vec3 position) const {
  return pick(maintainOriginalPositionWhenTouchDown, originalPosition + maintainedOriginalPositionOffset, position);
}

engine::Vec3 RagdollGuidePoint::snapToBounds(engine::Vec3 position) {
  if (controlPoint && obstacleInTheWay(position)) return controlPoint->position();
  engine::Transform* bone = distanceBone.get();
  // Without a leash the maintained axes are not applied here; onFixedUpdate still pulls the held
  // body onto them.
  if (maxDistanceFromBone <= 0.0f || !bone) return position;
  const engine::Vec3 result = withMaintainedAxes(position);
  // The parent bone gives way, not the point: with a leash of 2 and the point 5 from the bone, the
  // bone moves 3 toward it.
  const engine::Vec3 fromBone = result - bone->position();
  if (engine::math::magnitude(fromBone) > maxDistanceFromBone)
    bone->setPosition(result - engine::math::normalized(fromBone) * maxDistanceFromBone);
  return result;
}

void RagdollGuidePoint::onFixedUpdate() {
  engine::Rigidbody* body = rb.get();
  if (!body) return;
  if (isTouchDown) {
    const engine::Vec3 p = body->position();
    const engine::Vec3 kept = withMaintainedAxes(p);
    // With an axis to keep at 1 and the body at 2, this step aims for 1.1.
    if (kept != p) body->movePosition(p + (kept - p) * kMaintainedAxesPull);
    return;
  }
  const engine::Transform* bone = distanceBone.get();
  if (maxDistanceFromBone <= 0.0f || !bone || movingToBone || !controlPoint) return;
  // A point 3 away on a leash of 2 is sent back to a distance of 2 along the same direction.
  const engine::Vec3 fromBone = controlPoint->position() - bone->position();
  if (engine::math::magnitude(fromBone) > maxDistanceFromBone)
    body->movePosition(bone->position() + engine::math::normalized(fromBone) * maxDistanceFromBone);
}

// ---- progress ----

float RagdollGuidePoint::getProgress() {
  return progressBehavior ? progressBehavior->getProgress() : GuidePoint::getProgress();
}

float RagdollGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
  return progressBehavior ? progressBehavior->getGuidePointSpriteScaleForProgress(progress)
                          : GuidePoint::getGuidePointSpriteScaleForProgress(progress);
}

bool RagdollGuidePoint::canAutocomplete() {
  return progressBehavior ? progressBehavior->canAutocomplete() : GuidePoint::canAutocomplete();
}

bool RagdollGuidePoint::autocomplete(float duration) {
  if (progressBehavior) progressBehavior->autocomplete(duration);
  // False even when a behaviour has taken up the request; it may complete the point later by
  // setting autocompleted.
  return false;
}

}  // namespace vandoly
