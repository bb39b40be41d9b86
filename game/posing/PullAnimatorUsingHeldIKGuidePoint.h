#pragma once
// Drags the whole character while a held IK guide point is pulled far from
// its bone, as when a hand grabs something and the body follows. At the end
// of every frame the first held point the finger touches decides: its pull
// (control point − bone), less the axes that do not pull, moves the
// character along `pulledAxis`, faster the farther it is stretched.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class HeldIKGuidePoint;

class PullAnimatorUsingHeldIKGuidePoint : public engine::Behaviour {
 public:
  std::vector<engine::Ref<HeldIKGuidePoint>> guidePoints;
  engine::Vec3 pulledAxis{0.0f};  // direction and speed factor; a zero component never pulls
  float requiredDistanceFromBoneToPull = 0.1f;
  float pullingSpeed = 0.0f;
  engine::Vec3 lastTickPulledAmount{0.0f};  // run-time
  engine::Ref<HeldIKGuidePoint> pulledGuidePoint;  // run-time: the touched point of the last tick

  void onActivate() override;

  bool isPulled() const { return pulledGuidePoint.get() != nullptr; }
  void cancelPulling();
  void setGuidePointTouchPaused(bool paused);
  // A component of the pull is ignored on an axis that does not pull, or
  // when it points against the axis.
  static bool shouldIgnoreAxis(float axis, float value);
  // One pulling tick; the end-of-frame loop runs it.
  void tick();

 private:
  engine::Routine pullAtEndOfFrames();
  bool reportedRequiredDistance_ = false;
};

}  // namespace vandoly
