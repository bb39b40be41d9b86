#pragma once
// An IK guide point for a foot that, once released, falls under its own
// gravity until it stands on the ground, and reports landing on a crate.
#include "engine/math/LayerMask.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {

class CrateFootKGuidePoint : public IKGuidePoint {
 public:
  static constexpr float kGroundRayLength = 5.0f;

  float gravityRaycastLength = 0.25f;  // height above the ground at which the foot stands
  float gravitySpeedMultiplier = 1.0f;  // falling speed, units per second
  engine::LayerMask nonCharacterLayerMask = engine::LayerMask::everything();  // set at start
  bool hasLandedOnGroundSinceLastTouch = false;  // run-time: this fall's landing was reported

  void onStart() override;
  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) override;
  void perFrameUpdate() override;

  void applyGravity();

 private:
  engine::Routine placeBoneAtEndOfFrame();
};

}  // namespace vandoly
