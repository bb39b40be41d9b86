#pragma once
// Keeps chosen guide points turned toward the camera once the inputs exist.
// Without a chosen list it picks, once, the guide points that stand turned
// away from the main camera: on some Euler axis their angle differs from the
// camera's by more than 60 degrees, a difference above 90 counting as its
// distance to 180 (a point facing the camera back to front is aligned).
// The control points of the chosen points move up to the guide points'
// parents, so turning a point no longer swings its control point.
#include <vector>

#include "engine/ik/BipedEffector.h"
#include "engine/math/Types.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepGuidePointOrientToCameraConfiguration : public IKStepPointConfiguration {
 public:
  static constexpr float kFoldAboveDegrees = 90.0f;
  static constexpr float kDiffersAboveDegrees = 60.0f;

  std::vector<engine::BipedEffector> effectorTypes;  // empty: chosen against the camera
  bool orient = true;

  void postconfigure(IKStepPoint& stepPoint) override;

  // The camera test on two sets of Euler angles (degrees).
  static bool differsFromCamera(const engine::Vec3& guidePointAngles, const engine::Vec3& cameraAngles);

 private:
  void chooseAgainstCamera(const IKStepPoint& stepPoint);
};

}  // namespace vandoly
