/*
 * Measures how far a character's effectors are from the orientations of a snapshot and publishes
 * the mean as progress, which falls to 0 at the target. Activation finds the snapshot and starts a
 * routine that waits, builds an OrientationProgress for each chosen orientation and then serves
 * the end-of-frame update type; the other update types tick from engine callbacks. tick() writes
 * lastProgress and getProgress() returns that cached value, so reading it does not measure on the
 * spot. Autocompletion glides an effector or a control point to its target and then holds the
 * measure at 0.
 */
#include "game/posing/IKProgressProvider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKGuidePoint.h"
#include "game/timeline/CompositeProgressProvider.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKProgressProvider, ProgressProvider> registration("IKProgressProvider", [](auto& t) {
  t.field("orientationCache", &IKProgressProvider::orientationCache)
      .field("types", &IKProgressProvider::types)
      .field("measureOrientationRelativeToBody", &IKProgressProvider::measureOrientationRelativeToBody)
      .field("autoAssignToParentCompositeProvider", &IKProgressProvider::autoAssignToParentCompositeProvider)
      .field("measureUsingEffectors", &IKProgressProvider::measureUsingEffectors)
      .field("measureUsingControlPoints", &IKProgressProvider::measureUsingControlPoints)
      .field("updateType", &IKProgressProvider::updateType)
      .field("measureUsingCrossLine", &IKProgressProvider::measureUsingCrossLine);
});

// The snapshot generated for the step lies a level or two below; measures
// look further so a grouping object does not hide it.
constexpr int kSnapshotLookupDepth = 2;

// Rotations glide as Euler angles, as the editor shows them.
void glide(engine::Object& owner, engine::Tweener<engine::Vec3>::Getter getPosition,
           engine::Tweener<engine::Vec3>::Setter setPosition, engine::Tweener<engine::Vec3>::Getter getEuler,
           engine::Tweener<engine::Vec3>::Setter setEuler, const engine::Transform& target, float duration) {
  engine::Tweens::makeOn<engine::Vec3>(owner, std::move(getPosition), std::move(setPosition), target.position(),
                                       duration)
      .setEase(engine::Ease::Linear);
  engine::Tweens::makeOn<engine::Vec3>(owner, std::move(getEuler), std::move(setEuler),
                                       engine::math::toEuler(target.rotation()), duration)
      .setEase(engine::Ease::Linear);
}

// The weak pointer lets a rebuild drop the measure during the wait; in that case nothing is
// marked.
engine::Routine markAutocompletedAfter(std::weak_ptr<IKProgressProvider::OrientationProgress> measure,
                                       float duration) {
  co_await engine::waitSeconds(duration);
  if (auto m = measure.lock()) {
    m->autocompleted = true;
    m->autocompleting = false;
  }
}

}  // namespace

// ---- OrientationProgress ----

engine::BipedIKEffector* IKProgressProvider::OrientationProgress::effector() const {
  engine::BipedIK* solver = ik.get();
  return solver && orientation ? solver->effector(orientation->type) : nullptr;
}

engine::Vec3 IKProgressProvider::OrientationProgress::getTargetPosition() const {
  return orientation ? orientation->transform().position() : engine::Vec3(0.0f);
}

engine::Vec3 IKProgressProvider::OrientationProgress::measuredPoint() const {
  // Sources are tried in the order effector, assigned transform, bone. With none of them the
  // target itself is returned, which makes the distance 0.
  if (measureUsingEffector) {
    if (const engine::BipedIKEffector* e = effector()) return e->position();
  }
  if (const engine::Transform* t = measureUsingTransform.get()) return t->position();
  const engine::Transform* bone = boneTransform.get();
  return bone ? bone->position() : getTargetPosition();
}

void IKProgressProvider::OrientationProgress::start() {
  engine::Vec3 offset;
  if (measureRelativeToPivot && relativePivotOrientation) {
    // Stores the target in the local space of the body orientation, so getProgress can carry it
    // over to wherever the real body is. The distance kept below is then the length of this local
    // offset, not the bone's distance to its target.
    localPositionDeltaToRelativePivotOrientation =
        relativePivotOrientation->transform().inverseTransformPoint(getTargetPosition());
    offset = localPositionDeltaToRelativePivotOrientation;
  } else {
    offset = getTargetPosition() - measuredPoint();
  }
  originalPositionNormal = engine::math::normalized(offset);
  // A floor for the distance that getProgress divides by, for a point that starts on or very near
  // its target.
  originalPositionDistance = std::max(engine::math::magnitude(offset), kMinimumStartingDistance);
}

float IKProgressProvider::OrientationProgress::getProgress() {
  // A finished glide pins the result at 0; while autocompleting is set the real distance is still
  // measured.
  if (autocompleted && !autocompleting) return 0.0f;
  if (measureRelativeToPivot && relativePivotTransform && boneTransform) {
    // The target moves with the body: stored 0.5 above the pivot, it stays 0.5 above it along the
    // pivot's own axis. This branch does not clamp, so the result can exceed 1.
    const engine::Vec3 target = relativePivotTransform->transformPoint(localPositionDeltaToRelativePivotOrientation);
    return engine::math::distance(target, boneTransform->position()) / originalPositionDistance;
  }
  const engine::Vec3 point = measuredPoint();
  const engine::Vec3 target = getTargetPosition();
  lastProgressDistanceToTarget = engine::math::distance(point, target);
  // Cross-line measuring counts just the remaining way along the starting direction. From 2 away,
  // after moving 1.5 towards the target and 1 sideways, it gives 0.5 / 2 = 0.25, where plain
  // distance gives about 1.12 / 2 = 0.56. Overshooting gives a negative value, clamped to 0.
  const float value =
      measureUsingCrossLine ? engine::math::dot(originalPositionNormal, target - point) : lastProgressDistanceToTarget;
  return std::clamp(value / originalPositionDistance, 0.0f, 1.0f);
}

void IKProgressProvider::OrientationProgress::finishGlideAfter(float duration) {
  autocompleting = true;
  // Runs on the orientation, so callers must check first that it exists. weak_from_this needs the
  // measure to be held by a shared_ptr, as buildMeasures does.
  orientation->startRoutine(markAutocompletedAfter(weak_from_this(), duration));
}

void IKProgressProvider::OrientationProgress::autocomplete(float duration) {
  if (!orientation || !effector()) return;
  // The callbacks outlive this call, so they capture the solver Ref and the type and look the
  // effector up at each use; if it is gone, the getters give zero and the setters do nothing.
  engine::Ref<engine::BipedIK> solver = ik;
  const engine::BipedEffector type = orientation->type;
  auto target = [solver, type] { return solver ? solver->effector(type) : nullptr; };
  glide(
      orientation->object(),
      [target] { return target() ? target()->position() : engine::Vec3(0.0f); },
      [target](engine::Vec3 v) {
        if (auto* e = target()) e->setPosition(v);
      },
      [target] { return target() ? engine::math::toEuler(target()->rotation()) : engine::Vec3(0.0f); },
      [target](engine::Vec3 v) {
        if (auto* e = target()) e->setRotation(engine::math::fromEuler(v));
      },
      orientation->transform(), duration);
  finishGlideAfter(duration);
}

void IKProgressProvider::OrientationProgress::autocomplete(float duration, engine::Transform& controlPoint) {
  if (!orientation) return;
  engine::Transform* point = &controlPoint;
  glide(
      controlPoint, [point] { return point->position(); }, [point](engine::Vec3 v) { point->setPosition(v); },
      [point] { return engine::math::toEuler(point->rotation()); },
      [point](engine::Vec3 v) { point->setRotation(engine::math::fromEuler(v)); }, orientation->transform(),
      duration);
  finishGlideAfter(duration);
}

// ---- IKProgressProvider ----

void IKProgressProvider::onCreate() {
  lastProgress = 1.0f;
  if (!autoAssignToParentCompositeProvider) return;
  if (auto* composite = TransformUtils::findParent<CompositeProgressProvider>(&transform(), true))
    composite->addProvider(this);
}

void IKProgressProvider::onActivate() {
  lastProgress = 1.0f;
  orientationCache = TransformUtils::find<IKBoneOrientationCache>(&transform());
  cachedBodyOrientation = nullptr;
  startRoutine(initializeAndTick());
}

engine::Routine IKProgressProvider::initializeAndTick() {
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  buildMeasures();
  for (;;) {
    co_await engine::endOfFrame();
    // A provider that is not active and enabled is still measured here if getProgress was called
    // since the last tick; one request gives one tick.
    if (updateType == UpdateType::EndOfFrame && (isActiveAndEnabled() || progressRequested)) {
      progressRequested = false;
      tick();
    }
  }
}

void IKProgressProvider::buildMeasures() {
  initialized = true;
  // A new activation measures from the pose it starts in: earlier starting
  // distances would skew the mean.
  orientationProgreses.clear();
  // Types found here stay in the list, so a later activation reuses them instead of searching
  // again. If the list remains empty, the filter below accepts every orientation.
  if (types.empty() && transform().parent()) {
    std::vector<IKGuidePoint*> points;
    TransformUtils::findAll<IKGuidePoint>(*transform().parent(), points);
    for (IKGuidePoint* p : points) types.push_back(p->effectorType);
  }
  IKBoneOrientationCache* snapshot = orientationCache.get();
  if (!snapshot) return;
  std::vector<IKBoneOrientation*> orientations;
  TransformUtils::findAll<IKBoneOrientation>(snapshot->transform(), orientations);
  // The body is looked up in a pass of its own, because the measures built below need it wherever
  // it comes in the list.
  for (IKBoneOrientation* o : orientations)
    if (o->type == engine::BipedEffector::Body) cachedBodyOrientation = o;
  const bool pivot = measureOrientationRelativeToBody && cachedBodyOrientation;
  engine::BipedIK* solver = snapshot->getIK();
  if (pivot && !bodyBoneTransform) {
    bodyBoneTransform = &engine::SceneObject::create("Body Bone Followed", &transform())->transform();
  }
  for (IKBoneOrientation* o : orientations) {
    if (!types.empty() && std::ranges::find(types, o->type) == types.end()) continue;
    auto measure = std::make_shared<OrientationProgress>();
    measure->orientation = o;
    measure->ik = solver;
    measure->measureUsingEffector = measureUsingEffectors;
    if (const engine::BipedIKEffector* e = measure->effector()) measure->boneTransform = e->bone();
    measure->measureRelativeToPivot = pivot;
    measure->relativePivotTransform = pivot ? bodyBoneTransform : nullptr;
    measure->relativePivotOrientation = pivot ? cachedBodyOrientation : nullptr;
    measure->measureUsingCrossLine = measureUsingCrossLine;
    if (measureUsingControlPoints) {
      // An effector without a guide point is measured on its bone.
      auto entry = guidePointMap.find(o->type);
      if (entry != guidePointMap.end() && entry->second) measure->measureUsingTransform = entry->second->controlPoint;
    }
    // start() reads the sources set above, so they must be in place by now; a source set later
    // would be compared with a starting distance taken from another point.
    measure->start();
    orientationProgreses.push_back(std::move(measure));
  }
}

void IKProgressProvider::tick() {
  if (!initialized) return;
  // The follower moves first, since pivoted measures map their targets through it; in the other
  // order they would use the body's place from the previous tick.
  if (measureOrientationRelativeToBody && bodyBoneTransform && cachedBodyOrientation) followBodyBone();
  // Without measures lastProgress keeps its value; otherwise it becomes the plain mean, so 0.2 and
  // 0.6 give 0.4.
  if (orientationProgreses.empty()) return;
  float sum = 0.0f;
  for (const auto& measure : orientationProgreses) sum += measure->getProgress();
  lastProgress = sum / static_cast<float>(orientationProgreses.size());
}

void IKProgressProvider::followBodyBone() {
  engine::BipedIK* solver = orientationCache ? orientationCache->getIK() : nullptr;
  const engine::BipedIKEffector* body = solver ? solver->effector(engine::BipedEffector::Body) : nullptr;
  const engine::Transform* bone = body ? body->bone() : nullptr;
  if (!bone) return;
  bodyBoneTransform->setPosition(bone->position());
  bodyBoneTransform->setRotation(bone->rotation());
}

void IKProgressProvider::tickIn(UpdateType phase) {
  if (updateType == phase) tick();
}
void IKProgressProvider::onUpdate() { tickIn(UpdateType::EveryFrame); }
void IKProgressProvider::onFixedUpdate() { tickIn(UpdateType::PhysicsStep); }
void IKProgressProvider::onLateUpdate() { tickIn(UpdateType::AfterAnimation); }

float IKProgressProvider::getProgress() {
  // The request lets an end-of-frame provider refresh even when it is not active. The value
  // returned dates from the last tick and is 1 until the measures are built.
  progressRequested = true;
  return initialized ? lastProgress : 1.0f;
}

void IKProgressProvider::reset() {
  // With this cleared, tick() does nothing and getProgress() returns 1 until buildMeasures runs
  // again; the measures themselves stay in the list.
  initialized = false;
  lastProgress = 1.0f;
}

std::shared_ptr<IKProgressProvider::OrientationProgress> IKProgressProvider::findOrientationProgress(
    engine::BipedEffector type) const {
  for (const auto& measure : orientationProgreses)
    if (measure->orientation && measure->orientation->type == type) return measure;
  return nullptr;
}

IKBoneOrientationCache* IKProgressProvider::getOrientationCache() {
  // While no cache is set, each call searches afresh and the result is not stored.
  if (IKBoneOrientationCache* cache = orientationCache.get()) return cache;
  return TransformUtils::find<IKBoneOrientationCache>(&transform(), kSnapshotLookupDepth, true);
}

void IKProgressProvider::autocomplete(float duration) {
  for (const auto& measure : orientationProgreses) measure->autocomplete(duration);
}

}  // namespace vandoly
