/*
 * Couples a draggable control point with the tip of a FABRIK chain, in either direction. onStart
 * finds the bones and starts initialize, which records the rest positions;
 * syncEffectorWithControlPoint does nothing before that. During a touch the control point leads:
 * the chain's target follows it, and checkReach pulls it back if the tip cannot keep up. After
 * release the tip leads: easeBack moves the control point to it and perFrameUpdate keeps it there,
 * unless syncsEveryFrame says the control point leads all the time.
 */
#include "game/posing/FABRIKGuidePoint.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/FABRIKChain.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/posing/TouchLine.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FABRIKGuidePoint, GuidePoint> registration("FABRIKGuidePoint", [](auto& t) {
  using F = FABRIKGuidePoint;
  t.field("fabrik", &F::fabrik)
      .field("weight", &F::weight)
      .field("positionOffset", &F::positionOffset)
      .field("positionOffsetIsLocal", &F::positionOffsetIsLocal)
      .field("maxEffectorToBoneDistance", &F::maxEffectorToBoneDistance)
      .field("snapEffectorOrientationToAnimation", &F::snapEffectorOrientationToAnimation)
      .field("syncEffectorWithControlPointOnUpdate", &F::syncEffectorWithControlPointOnUpdate)
      .field("touchDistanceToPointToMove", &F::touchDistanceToPointToMove)
      .field("allowSnapControlPointBackToBoneOnTouchUp", &F::allowSnapControlPointBackToBoneOnTouchUp)
      .field("impenetrableLayerMasks", &F::impenetrableLayerMasks)
      .field("impenetrableObstacleRaycastLength", &F::impenetrableObstacleRaycastLength)
      .field("ueGlobalEffectorPositioning", &F::ueGlobalEffectorPositioning)
      .operation("setSyncEffectorWithControlPointOnUpdate", &F::setSyncEffectorWithControlPointOnUpdate)
      .operation("poseToAnimation", &F::poseToAnimation)
      .operation("setBoundaryRadius", &F::setBoundaryRadius)
      .operation("syncControlPointWithEffector", &F::syncControlPointWithEffector)
      .operation("cancelMovingToBone", &F::cancelMovingToBone)
      .operation("syncControlPointWithBone", &F::syncControlPointWithBone)
      .operation("syncEffectorWithControlPointAtEndOfFrame", &F::syncEffectorWithControlPointAtEndOfFrame);
});

constexpr float kFullCircleFromProgress = 0.25f;
constexpr float kSmallestCircleScale = 0.65f;

}  // namespace

void FABRIKGuidePoint::onStart() {
  GuidePoint::onStart();
  // An empty mask is replaced, so it cannot be used to switch the obstacle test off.
  if (impenetrableLayerMasks == engine::LayerMask::nothing())
    impenetrableLayerMasks = engine::Physics::getMask({"Obstacle", "Water"});
  animator = TransformUtils::findParent<engine::Animator>(&transform(), true);
  if (const engine::FABRIKChain* chain = fabrik.get()) {
    baseBone = chain->baseBone();
    tipBone = chain->tipBone();
  }
  poseToAnimation();
}

engine::Vec3 FABRIKGuidePoint::offset() const {
  return positionOffsetIsLocal ? transform().transformDirection(positionOffset) : positionOffset;
}

// True when the control point leads even without a touch; easing back or following the tip would
// then work against the sync.
bool FABRIKGuidePoint::syncsEveryFrame() const { return syncEffectorWithControlPointOnUpdate || controlPointRb; }

void FABRIKGuidePoint::poseToAnimation() { startRoutine(initialize()); }

engine::Routine FABRIKGuidePoint::initialize() {
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  // Must be set before the sync at the end of this routine, which returns early otherwise.
  initialized = true;
  if (snapEffectorOrientationToAnimation && tipBone && controlPoint) {
    // The offset is taken off here because the sync adds it again: with the tip at y 2 and an
    // offset of 0.5 the point sits at 1.5 and the target lands on 2.
    const engine::Vec3 p = tipBone->position() - offset();
    transform().setPosition(p);
    controlPoint->setPosition(p);
    originalTipPosition = p;
  } else if (controlPoint) {
    originalTipPosition = controlPoint->position();
  }
  if (baseBone) originalBasePosition = baseBone->position();
  if (engine::FABRIKChain* chain = fabrik.get()) {
    chain->transform().setRotation(engine::identityRotation());
    chain->setPositionWeight(weight);
  }
  syncEffectorWithControlPoint();
}

void FABRIKGuidePoint::syncEffectorWithControlPoint() {
  engine::FABRIKChain* chain = fabrik.get();
  if (!initialized || !chain || !controlPoint) return;
  engine::Transform& chainTransform = chain->transform();
  // Moved first, because the conversion of the target below uses this transform.
  if (baseBone) chainTransform.setPosition(baseBone->position());
  if (ueGlobalEffectorPositioning) chainTransform.setRotation(engine::identityRotation());
  const engine::Vec3 target = controlPoint->position() + offset();
  // Without global positioning the target is taken relative to the chain and added to the base
  // position recorded at the start. With an unrotated, unscaled chain whose base went from x 1 to
  // x 3, a target at 4 is 1 away from the base and becomes 2.
  chain->setTargetPosition(ueGlobalEffectorPositioning ? target
                                                        : originalBasePosition + chainTransform.inverseTransformPoint(target));
}

void FABRIKGuidePoint::syncEffectorWithControlPointAtEndOfFrame() { startRoutine(syncAtEndOfFrame()); }

engine::Routine FABRIKGuidePoint::syncAtEndOfFrame() {
  co_await engine::endOfFrame();
  syncEffectorWithControlPoint();
}

void FABRIKGuidePoint::syncControlPointWithEffector() {
  // The reverse of syncEffectorWithControlPoint: the offset is subtracted instead of added.
  if (initialized && tipBone && controlPoint) controlPoint->setPosition(tipBone->position() - offset());
}

void FABRIKGuidePoint::cancelMovingToBone() {
  movingToBoneTween.kill();
  // Cleared by hand, since the callback that normally does so stands at the end of the killed
  // sequence.
  movingToBone = false;
}

engine::Vec3 FABRIKGuidePoint::tipOnPlane() const {
  const engine::Vec3 tip = tipBone->position();
  return touchPlane ? touchPlane->snapToPlane(tip) : tip;
}

void FABRIKGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  if (touchDown) {
    // A press too far away returns before the base class hears of it; a limit of 0 accepts any
    // distance.
    if (touchDistanceToPointToMove > 0.0f && getTouchDistanceToControlPoint() > touchDistanceToPointToMove) return;
    cancelMovingToBone();
  } else if (isTouchDown && initialized && allowSnapControlPointBackToBoneOnTouchUp && !syncsEveryFrame() &&
             !movingToBone) {
    movingToBone = true;
    startRoutine(easeBack(kReleaseEaseSeconds));
  }
  GuidePoint::handleTouchToggled(worldPosition, touchDown);
  // Keeps the gap between finger and point, so checkReach can aim where the point would be and not
  // at the finger itself.
  if (controlPoint) deltaTouchStartPositionToControlPoint = controlPoint->position() - worldPosition;
}

engine::Routine FABRIKGuidePoint::easeBack(float duration) {
  co_await engine::endOfFrame();
  if (autocompleted || !tipBone || !controlPoint) {
    // Without this reset perFrameUpdate would go on waiting for an ease that never started.
    movingToBone = false;
    co_return;
  }
  engine::Vec3 end = tipOnPlane();
  auto* line = dynamic_cast<TouchLine*>(touchPlane.get());
  if (line) end = line->snapToLine(end);
  // The callbacks test this reference because the guide point may be gone before the tween ends.
  engine::Ref<FABRIKGuidePoint> self = this;
  engine::Sequence& sequence = engine::Tweens::sequence();
  sequence.append(engine::TransformTweens::move(*controlPoint, end, duration).setEase(engine::Ease::OutCubic));
  // Snapping to the line can move the end away from the tip, so the chain is synced along the way
  // to follow the point.
  if (line)
    sequence.join(engine::Tweens::value(0.0f, 1.0f, duration, [self](float) {
      if (self) self->syncEffectorWithControlPoint();
    }));
  sequence.appendCallback([self] {
    if (self) self->movingToBone = false;
  });
  sequence.setTarget(this);
  movingToBoneTween = sequence;
}

void FABRIKGuidePoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
  GuidePoint::handleTouchMoved(worldPosition, touchDelta);
  if (!isTouchDown || !initialized || autocompleted) return;
  worldTouchPosition = worldPosition;
  syncEffectorWithControlPoint();
  // The reach is checked at the end of the frame, against the tip's position at that time.
  startRoutine(checkReach());
}

engine::Routine FABRIKGuidePoint::checkReach() {
  co_await engine::endOfFrame();
  if (!tipBone || !controlPoint) co_return;
  const engine::Vec3 tip = tipBone->position();
  if (engine::math::distance(controlPoint->position(), tip) > maxEffectorToBoneDistance) {
    const engine::Vec3 toward =
        engine::math::normalized(worldTouchPosition + deltaTouchStartPositionToControlPoint - tip);
    // With a limit of 0.2, a tip at x 0 and a finger asking for x 1, the point is placed at x 0.2.
    engine::Vec3 placed = tip + toward * maxEffectorToBoneDistance;
    if (const TouchPlane* plane = touchPlane.get()) {
      // On an ignored axis the recorded start value is restored, so the pull toward the finger
      // cannot shift the point there.
      if (plane->ignoreAxisX) placed.x = originalTipPosition.x;
      if (plane->ignoreAxisY) placed.y = originalTipPosition.y;
      if (plane->ignoreAxisZ) placed.z = originalTipPosition.z;
    }
    controlPoint->setPosition(placed);
  }
  syncEffectorWithControlPoint();
}

engine::Vec3 FABRIKGuidePoint::snapToBounds(engine::Vec3 position) {
  const engine::Vec3 bounded = GuidePoint::snapToBounds(position);
  if (!controlPoint) return bounded;
  const engine::Vec3 from = controlPoint->position();
  const engine::Vec3 direction = engine::math::normalized(bounded - from);
  // A zero direction means no movement, so no ray is cast. On a hit the point stays where it is;
  // it is not moved up to the obstacle.
  if (direction != engine::Vec3(0.0f) &&
      engine::Physics::raycast(from, direction, impenetrableObstacleRaycastLength, impenetrableLayerMasks))
    return from;
  return bounded;
}

void FABRIKGuidePoint::perFrameUpdate() {
  // Once autocompleted the control point leads here too, whatever the sync setting.
  if (autocompleted || syncEffectorWithControlPointOnUpdate) {
    syncEffectorWithControlPoint();
  } else if (!isTouchDown && !movingToBone && allowSnapControlPointBackToBoneOnTouchUp && !syncsEveryFrame() &&
             initialized) {
    syncControlPointWithBone();
  }
}

void FABRIKGuidePoint::syncControlPointWithBone() { startRoutine(followTip()); }

engine::Routine FABRIKGuidePoint::followTip() {
  co_await engine::endOfFrame();
  // The position is read when the frame ends and projected onto the touch plane if there is one.
  if (tipBone && controlPoint) controlPoint->setPosition(tipOnPlane());
}

void FABRIKGuidePoint::onFixedUpdate() {
  GuidePoint::onFixedUpdate();
  // A control point with a rigidbody is synced in the physics step.
  if (controlPointRb && !autocompleted) syncEffectorWithControlPoint();
}

float FABRIKGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
  if (progress >= kFullCircleFromProgress) return 1.0f;
  // Grows linearly from 0.65 at progress 0 to 1 at 0.25; progress 0.125 gives 0.65 + 0.5 * 0.35 =
  // 0.825.
  return kSmallestCircleScale + progress / kFullCircleFromProgress * (1.0f - kSmallestCircleScale);
}

}  // namespace vandoly
