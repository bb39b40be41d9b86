#pragma once
// A step point that switches the custom step behaviours on its object on
// while the playhead is inside its window (with duringBreakpoint, only while
// a breakpoint holds the player as well), and tells them where in the window
// the playhead is. The sequence keeps at most one such point active.
#include <vector>

#include "engine/core/Ref.h"
#include "game/timeline/StepPoint.h"

namespace vandoly {

class BreakpointStepPoint;
class CustomStepBehavior;

class CustomBehaviorStepPoint : public StepPoint {
 public:
  engine::Ref<CustomBehaviorStepPoint> prev;  // not read
  engine::Ref<CustomBehaviorStepPoint> next;
  std::vector<engine::Ref<CustomStepBehavior>> behaviors;  // every one on the object, on creation
  bool duringBreakpoint = false;
  bool active = false;
  engine::Ref<BreakpointStepPoint> breakpoint;  // the player's current one
  bool lastNotification = false;

  // A window of 0 seconds becomes the whole step.
  void onCreate() override;
  void onStart() override;
  virtual void setActive(bool b);
  void fade(float normalizedTime) override;
  void handleBreakpointChanged(BreakpointStepPoint* current);
  // Tells the behaviours only when the effective state changed.
  void notifyActiveState();
  void notifyBehaviors(bool on);
};

}  // namespace vandoly
