#pragma once
// Places each active IK guide point at or below it on its bone in `pose`
// and turns it to face the screen: with the default offset the object's
// right axis is the camera's right and its forward axis, a touch plane's
// normal, the camera's forward direction in the horizontal plane.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/common/Generator.h"

namespace vandoly {

class IKBoneOrientationCache;

class IKGuidePointTouchPlaneFacingScreenConfigurator : public Generator {
 public:
  engine::Ref<IKBoneOrientationCache> pose;
  engine::Vec3 angleOffset{0.0f, -90.0f, 0.0f};  // Euler degrees

  void generate() override;
  void clearGenerated() override {}
};

}  // namespace vandoly
