#pragma once
// Turns one angle of the main rig by moveBy degrees over `duration` seconds
// each time it becomes active, at once or, with waitForEndOfFrame, after two
// frame ends (when the level's own start-up framing has been applied). A
// moveBy of 0 starts nothing. The tween is not kept: it runs to its end even
// when the component goes. The base of MoveYawBy and MovePitchBy.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "game/feedback/CameraMultiTarget.h"

namespace vandoly {

class MoveCameraAngleBy : public engine::Behaviour {
 public:
  float moveBy = 0.0f;    // degrees
  float duration = 0.0f;  // seconds
  engine::Ease ease = engine::Ease::Unset;
  bool waitForEndOfFrame = false;
  engine::Ref<CameraMultiTarget> cameraTarget;  // the main rig, set when the move starts

  void move();

  void onActivate() override;

 protected:
  explicit MoveCameraAngleBy(float CameraMultiTarget::*angle) : angle_(angle) {}
  // Adds `amount` to the angle of cameraTarget at once.
  void addToAngle(float amount);

 private:
  engine::Routine doMoveAfterTwoFrameEnds();

  float CameraMultiTarget::*angle_;
};

class MoveYawBy : public MoveCameraAngleBy {
 public:
  MoveYawBy() : MoveCameraAngleBy(&CameraMultiTarget::Yaw) {}
  void moveYawBy(float amount) { addToAngle(amount); }
};

class MovePitchBy : public MoveCameraAngleBy {
 public:
  MovePitchBy() : MoveCameraAngleBy(&CameraMultiTarget::Pitch) {}
  void movePitchBy(float amount) { addToAngle(amount); }
};

}  // namespace vandoly
