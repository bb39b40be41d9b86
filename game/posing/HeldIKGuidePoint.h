#pragma once
// An IK guide point that acts only while it is held: its effector's position
// weight fades in over a second on touch-down and back to 0 on release, from
// whatever weight it had reached. Untouched, the control point and the
// effector ride on the bone.
#include "engine/tween/TweenHandle.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {

class HeldIKGuidePoint : public IKGuidePoint {
 public:
  static constexpr float kFadeInSeconds = 1.0f;

  engine::TweenHandle tween;         // run-time: the running weight fade
  float weightFadeOutDuration = 1.0f;
  bool fixFadeOutDuration = false;   // fading out, close half the gap to the bone each frame
  bool fadingOut = false;            // run-time

  void onStart() override;
  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) override;
  void cancelTouch() override;
  void perFrameUpdate() override;

  void fadePositionWeight(float weight, float duration);
  // The end-of-frame follow step of an untouched held point.
  void syncControlPointWithBone() override;

 private:
  engine::Routine followBoneAtEndOfFrame();
};

}  // namespace vandoly
