/*
 * Merges two inputs, the active flag and the player's current breakpoint, into one on/off state
 * for the behaviours. setActive and handleBreakpointChanged each store their input and leave the
 * decision to notifyActiveState, so the two may arrive in either order. The breakpoint side is
 * heard through the timeline updater, which onStart subscribes to. Time within the window takes a
 * separate path, through fade, and is passed on whatever that state is.
 */
#include "game/timeline/CustomBehaviorStepPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/BreakpointStepPoint.h"
#include "game/timeline/CustomStepBehavior.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {
namespace {

using P = CustomBehaviorStepPoint;
const engine::TypeRegistration<P, StepPoint> registration("CustomBehaviorStepPoint", [](auto& t) {
  t.field("duringBreakpoint", &P::duringBreakpoint)
      .field("behaviors", &P::behaviors)
      .operation("setActive", &P::setActive);
});

}  // namespace

void CustomBehaviorStepPoint::onCreate() {
  StepPoint::onCreate();
  behaviors.clear();
  for (CustomStepBehavior* behavior : object().getComponents<CustomStepBehavior>()) {
    behavior->stepPoint = this;
    behaviors.emplace_back(behavior);
  }
  if (leadUpDuration == 0.0f && step) leadUpDuration = step->getDuration();
}

void CustomBehaviorStepPoint::onStart() {
  // Without a level, player or updater nothing is subscribed, and the point then depends on
  // setActive alone.
  StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  StepTimelineUpdater* updater = level && level->player ? level->player->updater.get() : nullptr;
  if (updater) updater->breakpointListeners.add(this, &CustomBehaviorStepPoint::handleBreakpointChanged);
}

void CustomBehaviorStepPoint::setActive(bool b) {
  active = b;
  notifyActiveState();
}

void CustomBehaviorStepPoint::fade(float normalizedTime) {
  for (const auto& behavior : behaviors)
    if (behavior) behavior->fade(normalizedTime);
}

void CustomBehaviorStepPoint::handleBreakpointChanged(BreakpointStepPoint* current) {
  breakpoint = current;
  notifyActiveState();
}

void CustomBehaviorStepPoint::notifyActiveState() {
  // With duringBreakpoint set, active alone gives false; a breakpoint arriving then gives true and
  // notifies once. A change from one breakpoint straight to another stays true and returns below.
  const bool on = active && (!duringBreakpoint || breakpoint);
  if (on == lastNotification) return;
  // Stored before the behaviours are told, so a nested call with the same state returns at once.
  lastNotification = on;
  notifyBehaviors(on);
}

void CustomBehaviorStepPoint::notifyBehaviors(bool on) {
  for (const auto& behavior : behaviors)
    if (behavior) behavior->setActive(on);
}

}  // namespace vandoly
