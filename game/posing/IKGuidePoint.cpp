/*
 * Lets a finger pull a character's effector by a control point and measures how far the pose is
 * from its target. A touch moves the control point, `syncEffectorWithControlPoint` copies it to
 * the effector, and at the end of the frame `checkReach` compares it with the solved bone and
 * reins it in. After a release the control point glides to the bone or follows it. `findMeasures`
 * collects the measures behind `getProgress`, `getTargetPosition` and `autocomplete`, where 1 is
 * far and 0 is done. `initialized` gates touches and syncing, so it must be true before either has
 * an effect.
 */
#include "game/posing/IKGuidePoint.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/posing/ControlPointTransformation.h"
#include "game/posing/GuidePointProgressProviderBehavior.h"
#include "game/posing/IKGuidePointSnapper.h"
#include "game/posing/IKStepPoint.h"
#include "game/posing/TouchLine.h"
#include "game/timeline/AccumulatedMovementProgressProvider.h"
#include "game/timeline/ProgressProviderContainer.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKGuidePoint, GuidePoint> registration("IKGuidePoint", [](auto& t) {
  t.field("ikPlaceholer", &IKGuidePoint::ikPlaceholer)
      .field("ik", &IKGuidePoint::ik)
      .field("effectorType", &IKGuidePoint::effectorType)
      .field("positionWeight", &IKGuidePoint::positionWeight)
      .field("rotationWeight", &IKGuidePoint::rotationWeight)
      .field("positionOffset", &IKGuidePoint::positionOffset)
      .field("rotationOffset", &IKGuidePoint::rotationOffset)
      .field("effectorPositionOffset", &IKGuidePoint::effectorPositionOffset)
      .field("maxEffectorToBoneDistance", &IKGuidePoint::maxEffectorToBoneDistance)
      .field("boundaryRadius", &IKGuidePoint::boundaryRadius)
      .field("snapEffectorOrientationToAnimation", &IKGuidePoint::snapEffectorOrientationToAnimation)
      .field("snapEffectorRotationToAnimation", &IKGuidePoint::snapEffectorRotationToAnimation)
      .field("syncEffectorWithControlPointOnUpdate", &IKGuidePoint::syncEffectorWithControlPointOnUpdate)
      .field("touchDistanceToPointToMove", &IKGuidePoint::touchDistanceToPointToMove)
      .field("progressEase", &IKGuidePoint::progressEase)
      .field("snapToSolutionOnAutocomplete", &IKGuidePoint::snapToSolutionOnAutocomplete)
      .field("ignoreOriginalPositionY", &IKGuidePoint::ignoreOriginalPositionY)
      .field("maxDistanceToTargetToPerformProgressEasing", &IKGuidePoint::maxDistanceToTargetToPerformProgressEasing)
      .field("allowSnapControlPointBackToBoneOnTouchUp", &IKGuidePoint::allowSnapControlPointBackToBoneOnTouchUp)
      .field("allowSnapControlPointBackEvenWhenSyncUpdate",
             &IKGuidePoint::allowSnapControlPointBackEvenWhenSyncUpdate)
      .field("forceSnapControlPointBackToBoneOnInitialization",
             &IKGuidePoint::forceSnapControlPointBackToBoneOnInitialization)
      .field("impenetrableLayerMasks", &IKGuidePoint::impenetrableLayerMasks)
      .field("impenetrableRaycastLength", &IKGuidePoint::impenetrableRaycastLength)
      .field("avoidGoingBeyondLineStart", &IKGuidePoint::avoidGoingBeyondLineStart)
      .field("avoidGoingBeyondLineEnd", &IKGuidePoint::avoidGoingBeyondLineEnd)
      .field("pullBodyDragRatio", &IKGuidePoint::pullBodyDragRatio)
      .field("allowGreenColorBasedOnProgress", &IKGuidePoint::allowGreenColorBasedOnProgress)
      .field("keepOrientedToCamera", &IKGuidePoint::keepOrientedToCamera)
      .operation("setBoundaryRadius", &IKGuidePoint::setBoundaryRadius)
      .operation("cancelMovingToBone", &IKGuidePoint::cancelMovingToBone)
      .operation("syncControlPointWithEffector", &IKGuidePoint::syncControlPointWithEffector)
      .operation("syncControlPointWithBone", &IKGuidePoint::syncControlPointWithBone)
      .operation("refreshProgressOrientations", &IKGuidePoint::refreshProgressOrientations)
      .operation("makeEasy", &IKGuidePoint::makeEasy)
      .operation("doReset", &IKGuidePoint::doReset);
});

// The distance assumed when no measure improves on 1; it is large so that the distance-based
// easing in `getProgress` stays off.
constexpr float kNoMeasureDistance = 100.0f;
constexpr float kFullCircleFromProgress = 0.2f;
constexpr float kSmallestCircleScale = 0.85f;
constexpr float kBodyMovementScaleLimit = 0.9f;
constexpr float kBodyMovementScale = 0.7f;
constexpr float kEasingDistance = 1.5f;
constexpr float kEasierStartEasingDistance = 2.0f;
constexpr float kEasyLevelDelaySeconds = 17.0f;
constexpr int kPulledBodySearchDepth = 2;

// Taking a pointer to member lets one helper test different flags; a missing flags object counts
// as off.
bool flagOn(engine::Ref<FeatureFlagsV2>& flags, FeatureFlag FeatureFlagsV2::* flag) {
  return flags && ((*flags).*flag).enabled();
}

}  // namespace

void IKGuidePoint::onCreate() {
  GuidePoint::onCreate();
  // Unlike a plain overwrite, this keeps a directly assigned `ik` when the placeholder yields no
  // solver.
  if (SceneObjectPlaceholder* placeholder = ikPlaceholer.get())
    if (auto* solver = placeholder->get<engine::BipedIK>()) ik = solver;
}

void IKGuidePoint::onActivate() {
  GuidePoint::onActivate();
  startRoutine(activate());
}

void IKGuidePoint::onStart() {
  GuidePoint::onStart();
  // Finds the body point that this limb point drags along when it is stretched. It needs a
  // positive ratio and a parent to search under, and a body point does not look for another one.
  // The first match wins.
  if (pullBodyDragRatio > 0.0f && effectorType != engine::BipedEffector::Body && transform().parent()) {
    std::vector<IKGuidePoint*> points;
    TransformUtils::findAll<IKGuidePoint>(*transform().parent(), points, kPulledBodySearchDepth, true);
    for (IKGuidePoint* p : points)
      if (p->effectorType == engine::BipedEffector::Body) {
        pulledBodyBuidePoint = p;
        break;
      }
  }
  // An attack with several points colours none green: only a touched point
  // hits.
  if (flagOn(FeatureFlagsV2::Instance, &FeatureFlagsV2::hitEnemyOnlyWhenTouched))
    if (auto* stepPoint = TransformUtils::findParent<IKStepPoint>(&transform(), true);
        stepPoint && !stepPoint->associatedEnemies.empty() && stepPoint->guidePoints.size() > 1)
      allowGreenColorBasedOnProgress = false;
}

engine::BipedIKEffector* IKGuidePoint::effector() const {
  // Looked up on every call, so a changed `ik` or `effectorType` takes effect at once. Callers
  // must expect null.
  engine::BipedIK* solver = ik.get();
  return solver ? solver->effector(effectorType) : nullptr;
}

engine::Transform* IKGuidePoint::bone() const {
  engine::BipedIKEffector* e = effector();
  return e ? e->bone() : nullptr;
}

engine::Routine IKGuidePoint::activate() {
  co_await engine::nextFrame();
  // The default obstacle layers apply only when no mask was set, so a configured mask survives.
  if (impenetrableLayerMasks == engine::LayerMask::nothing()) impenetrableLayerMasks = engine::Physics::getMask({"Obstacle", "Water"});
  controlPointTransformation = object().getComponent<ControlPointTransformation>();
  snapper = object().getComponent<IKGuidePointSnapper>();
  // This waits two more frames and then for the end of the frame, so a point ignores touches for
  // about three frames after activation.
  startRoutine(initialize(true));
  findMeasuresRoutine_ = startRoutine(findMeasures());
  // A scale of 0.9 or more drops to 0.7, while 0.8 stays as it is. The new value lies below the
  // limit, so later activations leave it alone.
  if (effectorType == engine::BipedEffector::Body && touchPlane && touchPlane->movementScale >= kBodyMovementScaleLimit) {
    touchPlane->movementScale = kBodyMovementScale;
    engine::Log::info("Lower movement scale for Body guide point");
  }
  // A point with its own easing is left out, because `makeEasy` would overwrite it.
  if (FeatureFlags::Instance && FeatureFlags::Instance->easierGame && progressEase == engine::Ease::Linear)
    invoke([this] { makeEasy(); }, kEasyLevelDelaySeconds);
}

void IKGuidePoint::poseToAnimation(bool waitForEndOfFrame) { startRoutine(initialize(waitForEndOfFrame)); }

engine::Routine IKGuidePoint::initialize(bool wait) {
  if (wait) {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
  }
  // Set before the work below because `syncEffectorWithControlPoint` returns early while it is
  // false.
  initialized = true;
  engine::BipedIKEffector* e = effector();
  engine::Transform* b = bone();
  if (snapEffectorOrientationToAnimation && b && controlPoint) {
    const engine::Vec3 p = b->position() + positionOffset;
    // The object moves before the control point: if the control point is its child, moving the
    // parent second would shift it off the bone.
    transform().setPosition(p);
    controlPoint->setPosition(p);
    if (snapEffectorRotationToAnimation) controlPoint->setRotation(b->rotation());
    // `originalPosition` becomes the centre of the boundary sphere and the value held on ignored
    // axes.
    originalPosition = p;
  } else if (controlPoint) {
    originalPosition = controlPoint->position();
  }
  // Pinning precedes the sync, so the control point's position and rotation are the last ones
  // written to the effector.
  if (e) e->pinToBone(positionWeight, rotationWeight);
  syncEffectorWithControlPoint();
  if (forceSnapControlPointBackToBoneOnInitialization) glideBackToBone(kInitialGlideSeconds);
  // Taken out from under this object, the control point no longer turns with it when the point is
  // kept facing the camera.
  if (keepOrientedToCamera && controlPoint) controlPoint->setParent(transform().parent(), true);
}

void IKGuidePoint::refreshProgressOrientations() {
  // Stopping the earlier search prevents two of them from appending the same measures.
  stopRoutine(findMeasuresRoutine_);
  if (object().activeInHierarchy()) findMeasuresRoutine_ = startRoutine(findMeasures());
}

engine::Routine IKGuidePoint::findMeasures() {
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  co_await engine::endOfFrame();
  co_await engine::endOfFrame();
  // Without green hints no measures are collected, so, with no other progress source,
  // `getProgress` stays at 1.
  if (!allowGreenCircleHints) co_return;
  auto* container = TransformUtils::findParent<ProgressProviderContainer>(&transform(), true);
  ProgressProvider* provider = container ? container->progressProvider.get() : nullptr;
  if (!provider) co_return;
  // From here on `getProgress` returns this provider's value and `autocomplete` refuses the point.
  // The measures below are still gathered, for the target position and the line limits.
  if (auto* accumulated = dynamic_cast<AccumulatedMovementProgressProvider*>(provider)) progresProvider = accumulated;
  std::vector<IKProgressProvider*> providers;
  TransformUtils::findAll<IKProgressProvider>(provider->transform(), providers);
  for (IKProgressProvider* p : providers) {
    auto measure = p->findOrientationProgress(effectorType);
    // A provider may measure another character or lack this effector; only measures on this
    // point's own solver count.
    if (!measure || measure->ik.get() != ik.get()) continue;
    orientationProgresses.push_back(measure);
    if (auto* line = dynamic_cast<TouchLine*>(touchPlane.get())) {
      if (avoidGoingBeyondLineStart) line->avoidCrossingLineStart();
      // The line's end depends on a measure's target, so it cannot be set before the measures have
      // been found.
      if (avoidGoingBeyondLineEnd) line->setLineEnd(measure->getTargetPosition());
    }
  }
}

void IKGuidePoint::reset() {
  initialized = false;
  autocompleted = false;
  autocompletionCalled = false;
  // The measures are shared pointers, so each is reset before the list lets go of it; clearing
  // alone would leave a measure held elsewhere with its old state.
  for (const auto& measure : orientationProgresses) measure->reset();
  orientationProgresses.clear();
  // The search takes some frames. Until it ends the list is empty, and progress based on measures
  // reads 1.
  refreshProgressOrientations();
  initialized = true;
}

void IKGuidePoint::doReset() { startRoutine(resetOverFrames()); }

engine::Routine IKGuidePoint::resetOverFrames() {
  // Stays false across the waits, so touches and effector syncing are suspended until the routine
  // ends.
  initialized = false;
  autocompleted = false;
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  orientationProgresses.clear();
  refreshProgressOrientations();
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  initialized = true;
}

// ---- touches ----

void IKGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  if (initialized) {
    if (touchDown) {
      // A touch too far away is dropped before the base class sees it. With a limit of 0.5, a
      // touch 0.6 away is ignored; a limit of 0 turns the test off.
      if (touchDistanceToPointToMove > 0.0f && getTouchDistanceToControlPoint() > touchDistanceToPointToMove) return;
      // A glide still running would pull the control point against the finger.
      cancelMovingToBone();
    } else {
      // In these modes the control point drives the effector continuously, so a glide back would
      // also pull the pose. It therefore needs the extra permission tested below.
      const bool syncedEveryFrame = syncEffectorWithControlPointOnUpdate || controlPointRb;
      // Tested before the base handler runs, while `isTouchDown` still tells whether this point
      // was being held.
      if (isTouchDown && !autocompleted && !autocompleting && allowSnapControlPointBackToBoneOnTouchUp &&
          (!syncedEveryFrame || allowSnapControlPointBackEvenWhenSyncUpdate) && !movingToBone) {
        // Set now rather than in the routine, so that `perFrameUpdate` does not start following
        // the bone during the wait.
        movingToBone = true;
        startRoutine(startGlideBack(kReleaseGlideSeconds));
      }
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    // Remembers how far the control point was from the finger at the toggle, so `checkReach` can
    // aim at where the finger wants the point and not at the finger itself.
    if (controlPoint) deltaTouchStartPositionToControlPoint = controlPoint->position() - worldTouchPosition;
  }
  // Passes the point's resulting state, not the argument, so the camera pauses only for a touch
  // that was accepted.
  setCameraPausedByTouch(isTouchDown);
}

void IKGuidePoint::setCameraPausedByTouch(bool touched) {
  if (!flagOn(FeatureFlagsV2::Instance, &FeatureFlagsV2::avoidCameraMovementWhenTouchingIK)) return;
  engine::Camera* camera = engine::Camera::main();
  if (auto* rig = camera ? camera->object().getComponent<CameraMultiTarget>() : nullptr) rig->paused = touched;
}

void IKGuidePoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
  if (!initialized || !controlPoint) return;
  // Read before the base handler moves the control point; the snapper and the body drag both need
  // the step from old to new.
  const engine::Vec3 before = controlPoint->position();
  GuidePoint::handleTouchMoved(worldPosition, touchDelta);
  if (!isTouchDown || autocompleted || isTouchPaused || autocompleting) return;
  worldTouchPosition = worldPosition;
  syncEffectorWithControlPoint();
  startRoutine(checkReach(before));
}

engine::Routine IKGuidePoint::checkReach(engine::Vec3 before) {
  // The bone has its solved position only at the end of the frame; measuring earlier would compare
  // the new control point with the previous pose.
  co_await engine::endOfFrame();
  engine::Transform* b = bone();
  if (!isTouchDown || !b || !controlPoint) co_return;
  const engine::Vec3 bonePosition = b->position();
  const float d = engine::math::distance(controlPoint->position(), bonePosition);
  // Keeps the control point within reach of the bone, towards the wanted position. With a limit of
  // 0.3, a bone at x = 1 and a wanted x of 1.8, it lands at 1.3.
  if (d > maxEffectorToBoneDistance) {
    const engine::Vec3 toward =
        engine::math::normalized(worldTouchPosition + deltaTouchStartPositionToControlPoint - bonePosition);
    // Ignored axes go back to their original values after the clamp, so the final distance can
    // differ from the limit.
    controlPoint->setPosition(keepIgnoredAxes(bonePosition + toward * maxEffectorToBoneDistance));
    // The effector still holds the position from before the correction and has to be written
    // again.
    syncEffectorWithControlPoint();
  } else if (IKGuidePointSnapper* s = snapper.get()) {
    engine::Vec3 snapped;
    // The snapper gets its say only when the reach clamp did not apply, so the two never both move
    // the point in one pass.
    if (s->snapPosition(before, controlPoint->position(), snapped)) {
      controlPoint->setPosition(keepIgnoredAxes(snapped));
      syncEffectorWithControlPoint();
    }
  }
  // `d` is the stretch before any correction, but the drag uses the corrected step: 0.2 of
  // movement at a ratio of 0.5 shifts the body effector by 0.1.
  if (d > kPullBodyThreshold && pulledBodyBuidePoint)
    pulledBodyBuidePoint->dragEffector((controlPoint->position() - before) * pullBodyDragRatio);
}

engine::Vec3 IKGuidePoint::keepIgnoredAxes(engine::Vec3 position) const {
  const TouchPlane* plane = touchPlane.get();
  if (!plane) return position;
  if (plane->ignoreAxisX) position.x = originalPosition.x;
  if (plane->ignoreAxisY) position.y = originalPosition.y;
  if (plane->ignoreAxisZ) position.z = originalPosition.z;
  return position;
}

engine::Vec3 IKGuidePoint::snapToBounds(engine::Vec3 position) {
  if (!keepOrientedToCamera && touchPlane) position = touchPlane->snapToBounds(position);
  // A radius of 0 or less means no sphere; the touch plane's own bounds still apply.
  if (boundaryRadius <= 0.0f) return position;
  engine::Vec3 offset = position - originalPosition;
  if (const TouchPlane* plane = touchPlane.get()) {
    // Ignored axes do not count towards the distance, and a clamped result takes their original
    // values.
    if (plane->ignoreAxisX) offset.x = 0.0f;
    if (plane->ignoreAxisY) offset.y = 0.0f;
    if (plane->ignoreAxisZ) offset.z = 0.0f;
  }
  if (ignoreOriginalPositionY) offset.y = 0.0f;
  if (engine::math::magnitude(offset) <= boundaryRadius) return position;
  // With a radius of 1, an offset of (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0).
  engine::Vec3 bounded = originalPosition + engine::math::normalized(offset) * boundaryRadius;
  // The vertical offset was zeroed above, so without this line a clamped point would jump to its
  // original height.
  if (ignoreOriginalPositionY) bounded.y = position.y;
  return bounded;
}

// Keeps a physics-driven control point out of the impenetrable layers by trying the move in steps:
// the full move, then the same move at the current height, then none.
engine::Vec3 IKGuidePoint::rbSnapToBounds(engine::Vec3 position) const {
  if (!controlPoint) return position;
  const engine::Vec3 from = controlPoint->position();
  // The ray has a fixed length whatever the size of the move, so an obstacle ahead can block even
  // a tiny step.
  if (!engine::Physics::raycast(from, engine::math::normalized(position - from), impenetrableRaycastLength,
                                impenetrableLayerMasks))
    return position;
  engine::Vec3 level = position;
  level.y = from.y;
  if (engine::Physics::raycast(from, engine::math::normalized(level - from), impenetrableRaycastLength,
                               impenetrableLayerMasks))
    return from;
  return level;
}

// ---- the effector ----

void IKGuidePoint::syncEffectorWithControlPoint() {
  engine::BipedIKEffector* e = effector();
  if (!initialized || !e || !controlPoint) return;
  engine::Vec3 source = controlPoint->position();
  // An enabled filter supplies the position alone; the rotation below still comes from the control
  // point itself.
  if (ControlPointTransformation* filter = controlPointTransformation.get(); filter && filter->enabled()) {
    filter->applyTransformation();
    if (filter->transformedControlPoint) source = filter->transformedControlPoint->position();
  }
  e->setPosition(source + effectorPositionOffset);
  engine::Quat rotation = controlPoint->rotation();
  // Multiplying on the right applies the offset in the control point's own frame, so it turns
  // along with the point.
  if (rotationOffset != engine::Vec3(0.0f)) rotation = rotation * engine::math::fromEuler(rotationOffset);
  e->setRotation(rotation);
}

void IKGuidePoint::syncControlPointWithEffector() {
  // Undoes the position offset of `syncEffectorWithControlPoint`, but not the filter or the
  // rotation.
  if (const engine::BipedIKEffector* e = effector(); initialized && e && controlPoint)
    controlPoint->setPosition(e->position() - effectorPositionOffset);
}

void IKGuidePoint::syncControlPointWithBone() { startRoutine(followBone()); }

engine::Routine IKGuidePoint::followBone() {
  co_await engine::endOfFrame();
  // Subtracting the offset means that a later sync, which adds it again, puts the effector exactly
  // on the bone. The effector is not touched here.
  if (engine::Transform* b = bone(); b && controlPoint) controlPoint->setPosition(b->position() - effectorPositionOffset);
}

void IKGuidePoint::dragEffector(engine::Vec3 delta) {
  // Shifts the effector relative to its current position and leaves the control point alone, so
  // the next sync from that control point replaces the shift.
  if (engine::BipedIKEffector* e = effector()) e->setPosition(e->position() + delta);
}

void IKGuidePoint::cancelMovingToBone() {
  movingToBoneTween.kill();
  // Cleared directly and not left to the completion callback, because the glide did not finish.
  movingToBone = false;
}

void IKGuidePoint::glideBackToBone(float duration) {
  movingToBone = true;
  startRoutine(startGlideBack(duration));
}

engine::Routine IKGuidePoint::startGlideBack(float duration) {
  co_await engine::endOfFrame();
  engine::Transform* b = bone();
  if (!b || !controlPoint) {
    // Left set, the flag would keep `perFrameUpdate` from following the bone again.
    movingToBone = false;
    co_return;
  }
  engine::Vec3 to = b->position();
  auto* line = dynamic_cast<TouchLine*>(touchPlane.get());
  // On a line the glide ends at the line's snapped point for the bone, so the control point does
  // not leave its track.
  if (line) to = line->snapToLine(to);
  engine::Tween& move = engine::TransformTweens::move(*controlPoint, to, duration).setEase(engine::Ease::OutCubic);
  engine::Ref<IKGuidePoint> self = this;
  move.onComplete([self] {
    if (self) self->movingToBone = false;
  });
  if (line) {
    // This tween serves as a per-step callback: its value is unused, and each step carries the
    // effector along with the gliding control point. Without a line the glide moves only the
    // control point.
    engine::Tween& follow = engine::Tweens::value(0.0f, 1.0f, duration, [self](float) {
      if (self) self->syncEffectorWithControlPoint();
    });
    follow.setTarget(&object());
  }
  movingToBoneTween = move;
}

void IKGuidePoint::onUpdate() { perFrameUpdate(); }

void IKGuidePoint::perFrameUpdate() {
  // The effector follows the control point, or the control point follows the bone, never both in
  // one frame. The second case is for an idle point: not held, gliding or physics-driven, and
  // already initialised.
  if (autocompleted || autocompleting || syncEffectorWithControlPointOnUpdate) {
    syncEffectorWithControlPoint();
  } else if (!isTouchDown && !movingToBone && allowSnapControlPointBackToBoneOnTouchUp && !controlPointRb &&
             initialized) {
    syncControlPointWithBone();
  }
  if (keepOrientedToCamera && touchPlane)
    if (const engine::Camera* camera = engine::Camera::main())
      touchPlane->transform().setRotation(camera->transform().rotation());
}

void IKGuidePoint::onFixedUpdate() {
  GuidePoint::onFixedUpdate();
  // A physics-driven point syncs in the fixed step, after the base class has done its part. Once
  // autocompleted, `perFrameUpdate` takes over.
  if (controlPointRb && !autocompleted) syncEffectorWithControlPoint();
}

// ---- progress ----

std::shared_ptr<IKProgressProvider::OrientationProgress> IKGuidePoint::bestMatchingMeasure() const {
  std::shared_ptr<IKProgressProvider::OrientationProgress> best;
  float bestProgress = 1.0f;
  for (const auto& measure : orientationProgresses) {
    const float p = measure->getProgress();
    // Starting at 1 with `<=` lets a measure that has made no progress still be chosen; among
    // equals the last one wins.
    if (p <= bestProgress) {
      bestProgress = p;
      best = measure;
    }
  }
  return best;
}

engine::Vec3 IKGuidePoint::getTargetPosition() const {
  const auto best = bestMatchingMeasure();
  // A zero vector stands for having no measure, so it is not always a real target.
  return best ? best->getTargetPosition() : engine::Vec3(0.0f);
}

float IKGuidePoint::getProgress() {
  // The sources rank: a progress behaviour first, then the accumulated provider, then the lowest
  // of this point's measures.
  if (progressBehaviorBehavior) return progressBehaviorBehavior->getProgress();
  if (progresProvider) return progresProvider->getProgress();
  float best = 1.0f;
  float distanceToTarget = kNoMeasureDistance;
  for (const auto& measure : orientationProgresses) {
    const float p = measure->getProgress();
    if (p < best) {
      best = p;
      distanceToTarget = measure->lastProgressDistanceToTarget;
    }
  }
  if (progressEase == engine::Ease::Linear) return best;
  // With no distance set, the easing applies to the whole progress range.
  if (maxDistanceToTargetToPerformProgressEasing == 0.0f) return engine::Easing::easedValue(0.0f, 1.0f, best, progressEase);
  // Easing starts only near the target. With InSine and a limit of 1.5, a distance of 0.75 gives a
  // ratio of 0.5 and an eased value of about 0.29; a raw progress of 0.5 then becomes 0.29. Taking
  // the minimum means easing never makes progress look worse.
  if (distanceToTarget < maxDistanceToTargetToPerformProgressEasing)
    return std::min(
        engine::Easing::easedValue(0.0f, 1.0f, distanceToTarget / maxDistanceToTargetToPerformProgressEasing,
                                   progressEase),
        best);
  return best;
}

float IKGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
  if (progressBehaviorBehavior) return progressBehaviorBehavior->getGuidePointSpriteScaleForProgress(progress);
  if (progress >= kFullCircleFromProgress || progresProvider) return 1.0f;
  // Shrinks the circle over the last fifth of the way: progress 0.2 gives 1, 0.1 gives 0.925 and 0
  // gives 0.85.
  return kSmallestCircleScale + (1.0f - kSmallestCircleScale) * progress / kFullCircleFromProgress;
}

void IKGuidePoint::makeEasy() {
  // InSine lies below the straight line between 0 and 1, so near the target the progress falls
  // below a completion threshold sooner.
  progressEase = engine::Ease::InSine;
  const bool easierStart = FeatureFlags::Instance && FeatureFlags::Instance->easierStart;
  maxDistanceToTargetToPerformProgressEasing = easierStart ? kEasierStartEasingDistance : kEasingDistance;
}

// Returns true only when a measure was found to complete the point. False does not mean that
// nothing happened: the progress-behaviour path may complete the point through the base class, and
// a point without measures is still marked completed.
bool IKGuidePoint::autocomplete(float duration) {
  // Records the attempt even if one of the checks below refuses it.
  autocompletionCalled = true;
  if (auto* stepPoint = TransformUtils::findParent<IKStepPoint>(&transform(), true);
      stepPoint && !stepPoint->canAutocompleteGuidePoint())
    return false;
  if (progressBehaviorBehavior) {
    if (!allowAutocomplete) return false;
    if (!autocompleted) GuidePoint::autocomplete(duration);
    return false;
  }
  if (!allowAutocomplete || autocompleted || progresProvider || !initialized) return false;
  // Marked before the measures are looked at, so a repeated call stops at the check above.
  autocompleted = true;
  if (orientationProgresses.empty()) return false;
  triggerVibrationFeedbackForAutocompletion();
  const auto best = bestMatchingMeasure();
  if (!best) return false;
  // Without snapping the point counts as completed where it stands, and no movement is started.
  if (!snapToSolutionOnAutocomplete || !controlPoint) return true;
  // Covers the time in which the measure moves the control point: touch moves are ignored and
  // `perFrameUpdate` carries the effector along. The sequence below clears it after `duration`.
  autocompleting = true;
  best->autocomplete(duration, *controlPoint);
  engine::Ref<IKGuidePoint> self = this;
  engine::Tweens::sequence().appendInterval(duration).onComplete([self] {
    if (self) self->autocompleting = false;
  }).setTarget(&object());
  return true;
}

}  // namespace vandoly
