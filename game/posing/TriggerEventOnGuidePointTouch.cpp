/*
 * Polls the guide point's touch flag and turns its changes into listener calls. lastTouchDownState
 * holds the last accepted state; onUpdate compares with it and accepts a change at once or after a
 * wait, and both routes end in updateLastTouchDownState.
 */
#include "game/posing/TriggerEventOnGuidePointTouch.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TriggerEventOnGuidePointTouch, engine::Behaviour> registration(
    "TriggerEventOnGuidePointTouch", [](auto& t) {
      t.field("listeners", &TriggerEventOnGuidePointTouch::listeners)
          .field("notifyOnTouchDown", &TriggerEventOnGuidePointTouch::notifyOnTouchDown)
          .field("notifyOnTouchUp", &TriggerEventOnGuidePointTouch::notifyOnTouchUp)
          .field("guidePoint", &TriggerEventOnGuidePointTouch::guidePoint)
          .field("delayToEnsureItWasntCancelled", &TriggerEventOnGuidePointTouch::delayToEnsureItWasntCancelled);
    });

}  // namespace

void TriggerEventOnGuidePointTouch::onUpdate() {
  const GuidePoint* point = guidePoint.get();
  if (!point || point->isTouchDown == lastTouchDownState) return;
  if (delayToEnsureItWasntCancelled) startRoutine(doUpdateAfterDelay());
  else updateLastTouchDownState();
}

engine::Routine TriggerEventOnGuidePointTouch::doUpdateAfterDelay() {
  co_await engine::waitSeconds(kCancelProofSeconds);
  updateLastTouchDownState();
}

void TriggerEventOnGuidePointTouch::updateLastTouchDownState() {
  const GuidePoint* point = guidePoint.get();
  // Compared again because the touch may have changed back during the wait. A touch at 0 s that
  // ends for good at 0.1 s matches the stored false at 0.25 s, so nothing fires.
  if (!point || point->isTouchDown == lastTouchDownState) return;
  // Stored even when the matching notify flag is off, so that the opposite change is still
  // noticed.
  lastTouchDownState = point->isTouchDown;
  if ((lastTouchDownState && notifyOnTouchDown) || (!lastTouchDownState && notifyOnTouchUp)) listeners.invoke();
}

}  // namespace vandoly
