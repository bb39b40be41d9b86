/*
 * Lines guide points up with the straight path between two cached poses. Each pass finds its guide
 * points below this object, pairs them with a source and a target orientation through
 * effectorType, and skips a point when either pose has none for it. Both generate operations share
 * orient, which first makes a source snapshot if none is set. extendOrientations makes no
 * snapshot, so it does nothing until a source pose exists.
 */
#include "game/posing/IKGuidePointTouchPlaneConfigurator.h"

#include <string>
#include <vector>

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/RagdollGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKGuidePointTouchPlaneConfigurator, Generator> registration(
    "IKGuidePointTouchPlaneConfigurator", [](auto& t) {
      t.field("sourcePose", &IKGuidePointTouchPlaneConfigurator::sourcePose)
          .field("targetPose", &IKGuidePointTouchPlaneConfigurator::targetPose)
          .field("angleOffset", &IKGuidePointTouchPlaneConfigurator::angleOffset)
          .operation("generate", &IKGuidePointTouchPlaneConfigurator::generate)
          .operation("generateForRagdollGuidePoints",
                     &IKGuidePointTouchPlaneConfigurator::generateForRagdollGuidePoints)
          .operation("extendOrientations", &IKGuidePointTouchPlaneConfigurator::extendOrientations);
    });

// The enumerator's value is the index into the name table, so the table must list the effectors in
// enum order.
std::string effectorName(engine::BipedEffector type) {
  return engine::EnumNames<engine::BipedEffector>::names[static_cast<size_t>(type)].first;
}

}  // namespace

void IKGuidePointTouchPlaneConfigurator::snapshotCurrentPoseAsSource() {
  engine::SceneObject* child = engine::SceneObject::create("SourceOrientationCache", &transform());
  child->transform().setLocalPosition(engine::Vec3(0.0f));
  child->transform().setLocalRotation(engine::identityRotation());
  auto* snapshot = child->addComponent<IKBoneOrientationCache>();
  // The snapshot has to read the same character as the target pose, so it takes over the target's
  // placeholder and solver before its generate runs.
  if (IKBoneOrientationCache* target = targetPose.get()) {
    snapshot->ikPlaceholer = target->ikPlaceholer;
    snapshot->ik = target->getIK();
  }
  // Because the field keeps the snapshot, later runs reuse it and don't capture the pose again.
  // Clear sourcePose to have a new one taken.
  sourcePose = snapshot;
  snapshot->generate();
}

void IKGuidePointTouchPlaneConfigurator::generate() { orient<IKGuidePoint>(); }

void IKGuidePointTouchPlaneConfigurator::generateForRagdollGuidePoints() { orient<RagdollGuidePoint>(); }

template <typename Point>
void IKGuidePointTouchPlaneConfigurator::orient() {
  if (!sourcePose) snapshotCurrentPoseAsSource();
  IKBoneOrientationCache* source = sourcePose.get();
  IKBoneOrientationCache* target = targetPose.get();
  if (!source || !target) return;
  std::vector<Point*> points;
  TransformUtils::findAll<Point>(transform(), points, kGuidePointDepth, true);
  for (Point* point : points) {
    const IKBoneOrientation* s = source->getCachedOrientation(point->effectorType);
    const IKBoneOrientation* t = target->getCachedOrientation(point->effectorType);
    if (!s || !t) continue;
    engine::Log::info("Orienting touch plane for effector " + effectorName(point->effectorType));
    const engine::Vec3 from = s->transform().position();
    // Only the direction of the path matters here, not its length: from (0, 1, 0) to (2, 1, 0) it
    // is (1, 0, 0).
    const engine::Vec3 direction = engine::math::normalized(t->transform().position() - from);
    point->transform().setPosition(from);
    // The offset is the right-hand factor, so it turns the object about its own axes, not the
    // world's. That is how the default yaw of -90 degrees brings the right axis onto the path
    // whichever way the path runs.
    point->transform().setRotation(engine::math::lookRotation(direction, engine::kUp) *
                                   engine::math::fromEuler(angleOffset));
    if (point->controlPoint) point->controlPoint->setLocalPosition(engine::Vec3(0.0f));
  }
}

void IKGuidePointTouchPlaneConfigurator::extendOrientations(float multiplier) {
  IKBoneOrientationCache* source = sourcePose.get();
  IKBoneOrientationCache* target = targetPose.get();
  if (!source || !target) return;
  std::vector<IKGuidePoint*> points;
  TransformUtils::findAll<IKGuidePoint>(transform(), points, kExtendDepth);
  for (IKGuidePoint* point : points) {
    const IKBoneOrientation* s = source->getCachedOrientation(point->effectorType);
    IKBoneOrientation* t = target->getCachedOrientation(point->effectorType);
    if (!s || !t) continue;
    const engine::Vec3 from = s->transform().position();
    // With the source at 1 and the target at 3 on some axis, a multiplier of 1.5 moves the target
    // to 4. The result is written into the target pose, so calls compound: 1.5 applied twice gives
    // 2.25 times the first length. A positive multiplier keeps the path's direction, so guide
    // points already oriented still fit.
    t->transform().setPosition(from + (t->transform().position() - from) * multiplier);
  }
}

}  // namespace vandoly
