#pragma once
// Calls its listeners when its guide point is touched (notifyOnTouchDown) or
// let go (notifyOnTouchUp). With delayToEnsureItWasntCancelled a change only
// counts once it has lasted 0.25 s, so a touch the level hands to another
// point at once fires nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class GuidePoint;

class TriggerEventOnGuidePointTouch : public engine::Behaviour {
 public:
  static constexpr float kCancelProofSeconds = 0.25f;

  engine::ListenerList<> listeners;
  bool notifyOnTouchDown = false;
  bool notifyOnTouchUp = false;
  engine::Ref<GuidePoint> guidePoint;
  bool lastTouchDownState = false;
  bool delayToEnsureItWasntCancelled = false;

  void onUpdate() override;
  void updateLastTouchDownState();

 private:
  engine::Routine doUpdateAfterDelay();
};

}  // namespace vandoly
