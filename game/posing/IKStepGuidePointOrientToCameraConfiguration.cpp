/*
 * Settles which effector types should face the camera and marks the guide points of those types. A
 * choice made against the camera is stored in effectorTypes itself, so a later activation finds
 * the list filled and does not choose again.
 */
#include "game/posing/IKStepGuidePointOrientToCameraConfiguration.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/common/TransformUtils.h"
#include "game/posing/EffectorSelection.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepGuidePointOrientToCameraConfiguration, IKStepPointConfiguration> registration(
    "IKStepGuidePointOrientToCameraConfiguration", [](auto& t) {
      t.field("effectorTypes", &IKStepGuidePointOrientToCameraConfiguration::effectorTypes)
          .field("orient", &IKStepGuidePointOrientToCameraConfiguration::orient);
    });

float foldedDifference(float angle, float cameraAngle) {
  const float d = std::fabs(TransformUtils::deltaAngle(angle, cameraAngle));
  return d > IKStepGuidePointOrientToCameraConfiguration::kFoldAboveDegrees ? std::fabs(180.0f - d) : d;
}

}  // namespace

bool IKStepGuidePointOrientToCameraConfiguration::differsFromCamera(const engine::Vec3& guidePointAngles,
                                                                    const engine::Vec3& cameraAngles) {
  // One axis is enough. Against camera angles (0, 0, 0), a point at (0, 100, 0) folds to 80 and
  // differs, while one at (0, 170, 0) folds to 10 and does not.
  for (int axis = 0; axis < 3; ++axis)
    if (foldedDifference(guidePointAngles[axis], cameraAngles[axis]) > kDiffersAboveDegrees) return true;
  return false;
}

void IKStepGuidePointOrientToCameraConfiguration::chooseAgainstCamera(const IKStepPoint& stepPoint) {
  const engine::Camera* camera = engine::Camera::main();
  // The list then stays empty, so no point is turned this time and the next postconfigure tries
  // again.
  if (!camera) return;
  const engine::Vec3 cameraAngles = camera->transform().eulerAngles();
  for (const engine::Ref<IKGuidePoint>& ref : stepPoint.guidePoints) {
    const IKGuidePoint* point = ref.get();
    if (!point || containsEffector(effectorTypes, point->effectorType)) continue;
    if (differsFromCamera(point->transform().eulerAngles(), cameraAngles)) effectorTypes.push_back(point->effectorType);
  }
}

void IKStepGuidePointOrientToCameraConfiguration::postconfigure(IKStepPoint& stepPoint) {
  if (!enabled() || !orient) return;
  if (effectorTypes.empty()) chooseAgainstCamera(stepPoint);
  for (const engine::Ref<IKGuidePoint>& ref : stepPoint.guidePoints) {
    IKGuidePoint* point = ref.get();
    // The match is by type: a point whose own angles passed the test is still turned if another
    // point of its type failed it.
    if (!point || !containsEffector(effectorTypes, point->effectorType)) continue;
    point->keepOrientedToCamera = true;
    if (engine::Transform* control = point->controlPoint.get()) control->setParent(point->transform().parent(), true);
  }
}

}  // namespace vandoly
