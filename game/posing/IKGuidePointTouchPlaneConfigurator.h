#pragma once
// Turns each IK guide point (or, by generateForRagdollGuidePoints, each
// ragdoll guide point) at or below it so that the finger's working
// plane holds the path of its bone from the source pose to the target pose:
// the guide point's object moves onto the bone in the source pose and looks
// along the path, then takes angleOffset. With the default offset the
// object's right axis runs along the path (a touch line follows it) and its
// forward axis, a touch plane's normal, lies level and across the path.
// Without a source pose, a "SourceOrientationCache" child snapshots the pose
// the character stands in when generate runs.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/common/Generator.h"

namespace vandoly {

class IKBoneOrientationCache;

class IKGuidePointTouchPlaneConfigurator : public Generator {
 public:
  static constexpr int kGuidePointDepth = 3;
  static constexpr int kExtendDepth = 5;

  engine::Ref<IKBoneOrientationCache> sourcePose;
  engine::Ref<IKBoneOrientationCache> targetPose;
  engine::Vec3 angleOffset{0.0f, -90.0f, 0.0f};  // Euler degrees

  void generate() override;
  void generateForRagdollGuidePoints();
  void clearGenerated() override {}
  // Moves each active guide point's target to source + (target − source) ×
  // multiplier, lengthening or shortening its path.
  void extendOrientations(float multiplier);

 private:
  void snapshotCurrentPoseAsSource();
  template <typename Point>
  void orient();
};

}  // namespace vandoly
