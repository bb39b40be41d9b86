#pragma once
// Reports a quick swipe along a touch plane, or a drop in the progress of
// the guide point on it, when the finger lifts. The IK step point uses it to
// advance a step with a single guide point.
//
// On a lift: with the remote switch "autoAdvanceOnTouchUp", a touch that
// lowered the guide point's remaining progress by minProgressChangeToAdvance
// counts; otherwise a touch shorter than maxDeltaTimeToSwipe that travelled
// more than minDistanceToSwipe pixels toward the plane's right (within
// maxAngleToSwipe) counts. advanceOnSlightProgressChange off turns both off.
// A counted swipe reaches the listeners only while "swipeDetection" is on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class IKGuidePoint;
class InputManager;
class Level;
class TouchPlane;

class SwipeDetector : public engine::Behaviour {
 public:
  engine::Ref<Level> level;
  engine::Ref<InputManager> inputManager;  // the level's touch source
  engine::Ref<TouchPlane> touchPlane;      // along which a swipe is measured
  engine::Event<> listeners;               // told on a detected swipe
  engine::Ref<IKGuidePoint> guidePoint;    // the IK guide point on the plane's object
  float lastProgressWhenToggled = 0.0f;
  bool advanceOnSlightProgressChange = true;  // master switch of both tests
  float minDistanceToSwipe = 30.0f;           // screen pixels
  float maxAngleToSwipe = 40.0f;              // degrees from the plane's right axis
  float maxDeltaTimeToSwipe = 0.5f;           // seconds
  float minProgressChangeToAdvance = 0.15f;

  void onActivate() override;
  void onDeactivate() override;

  void handleTouchToggled(bool touchDown);
  void handleSwipeDetected();
  engine::Routine doEnable();

 private:
  bool isSwipeAlongPlane() const;
};

}  // namespace vandoly
