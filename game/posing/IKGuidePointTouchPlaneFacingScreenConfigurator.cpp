/*
 * Puts guide points on their bones in a single cached pose and gives them all the same rotation,
 * built from the main camera and not from each bone's path. The camera is read once per generate
 * call, so a later camera move has no effect until generate runs again. Without a pose or a main
 * camera nothing changes, and a point whose effector has no entry in the pose stays where it was.
 */
#include "game/posing/IKGuidePointTouchPlaneFacingScreenConfigurator.h"

#include <vector>

#include "engine/core/MathCodecs.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKGuidePointTouchPlaneFacingScreenConfigurator, Generator> registration(
    "IKGuidePointTouchPlaneFacingScreenConfigurator", [](auto& t) {
      t.field("pose", &IKGuidePointTouchPlaneFacingScreenConfigurator::pose)
          .field("angleOffset", &IKGuidePointTouchPlaneFacingScreenConfigurator::angleOffset)
          .operation("generate", &IKGuidePointTouchPlaneFacingScreenConfigurator::generate);
    });

}  // namespace

void IKGuidePointTouchPlaneFacingScreenConfigurator::generate() {
  IKBoneOrientationCache* snapshot = pose.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!snapshot || !camera) return;
  // Looking along the camera's right axis makes the result independent of pitch, since pitching
  // turns the camera about that very axis. The offset then applies in the object's own axes.
  const engine::Quat facing =
      engine::math::lookRotation(camera->transform().right(), engine::kUp) * engine::math::fromEuler(angleOffset);
  std::vector<IKGuidePoint*> points;
  TransformUtils::findAll<IKGuidePoint>(transform(), points);
  for (IKGuidePoint* point : points) {
    const IKBoneOrientation* bone = snapshot->getCachedOrientation(point->effectorType);
    if (!bone) continue;
    point->transform().setPosition(bone->transform().position());
    point->transform().setRotation(facing);
    if (point->controlPoint) point->controlPoint->setLocalPosition(engine::Vec3(0.0f));
  }
}

}  // namespace vandoly
