/*
 * Holds the timeline at a step until the player's input has carried it through. tryActivate opens
 * the point; tryAdvanceBreakpoint then warps the lead-up with modifyTime, creates the inputs at
 * the sliding start and lets getProgress place the playhead until checkDeactivation ends the step.
 * setActive switches the HUD and the continue button along with the state, and wasActiveBefore and
 * slidersCreated remember between calls what has already happened.
 */
#include "game/timeline/DraggableStepPoint.h"

#include <algorithm>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Easing.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/timeline/AdvanceBreakpointContinueButtonBehavior.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/Timeline.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/ShowContinueButtonWithDelay.h"

namespace vandoly {

using engine::math::approximately;

namespace {
BlendShapeGameplayUI* gameplayUi() {
  const GameManager* game = GameManager::Instance.get();
  return game ? game->getGameplayUi() : nullptr;
}
}  // namespace

void DraggableStepPoint::clearCaches() {
  StepPoint::clearCaches();
  cachedSliderStepTime.clearCache();
}

// The end is excluded, so a playhead exactly on the step time doesn't open the point.
bool DraggableStepPoint::isWithinSlidingRange(float globalTime) {
  return getStepGlobalTimeStart() <= globalTime && globalTime < getStepGlobalTime();
}

float DraggableStepPoint::getActiveRatio(float globalTime) {
  const float start = getStepGlobalTimeStart();
  const float end = getStepGlobalTime();
  // For a window from 2 to 4 s, 3 s gives 0.5. A window of no length gives 1 and avoids a division
  // by zero. Past the end the ratio stays 1 until the next point's window starts; −1 means the
  // time doesn't belong to this point.
  if (start <= globalTime && globalTime <= end) return end > start ? (globalTime - start) / (end - start) : 1.0f;
  if (globalTime > end && (!next || globalTime < next->getStepGlobalTimeStart())) return 1.0f;
  return -1.0f;
}

bool DraggableStepPoint::tryActivate(float globalTime) {
  // Opening sets wasActiveBefore, so this call doesn't close an open point when the playhead
  // leaves the range, nor reopen a finished one until reset clears the flag.
  if (!wasActiveBefore && !shouldForceDeactivate) setActive(isWithinSlidingRange(globalTime));
  return active;
}

bool DraggableStepPoint::setActive(bool b) {
  // Subclasses and reset rely on this result to tell a real change from a repeated call.
  if (active == b) return false;
  active = b;
  if (b) {
    activationTime = engine::Time::time();
    // Kept across retries, with 0 meaning not yet activated; the skip delay is counted from it.
    if (firstActivationTime == 0.0f) firstActivationTime = activationTime;
    wasActiveBefore = true;
    if (BlendShapeGameplayUI* hud = gameplayUi()) hud->setStepPoint(*this);
    initializeContinueButton();
    notifyStepStart();
  } else {
    if (BlendShapeGameplayUI* hud = gameplayUi()) hud->clearStepPoint();
    uninitializeContinueButton();
  }
  engine::Animator* animator = step && step->sequence ? step->sequence->getAnimator() : nullptr;
  player = animator ? TransformUtils::findParent<PlayerCharacter>(&animator->transform(), true) : nullptr;
  return true;
}

void DraggableStepPoint::initializeContinueButton() {
  // A ContinueButtonBehavior already on the object takes precedence over the default one.
  ContinueButtonBehavior* behavior = getComponent<ContinueButtonBehavior>();
  if (!behavior) {
    auto* advance = object().addComponent<AdvanceBreakpointContinueButtonBehavior>();
    advance->breakpoint = this;
    behavior = advance;
  }
  auto* show = object().addComponent<ShowContinueButtonWithDelay>();
  // Counted from the first activation, so a retry 3 s later waits kSkipDelay − 3 s, but not less
  // than kMinimumSkipDelay.
  show->skipDelay = std::max(kMinimumSkipDelay, firstActivationTime - engine::Time::time() + kSkipDelay);
  show->behavior = behavior;
}

void DraggableStepPoint::uninitializeContinueButton() {
  if (auto* advance = getComponent<AdvanceBreakpointContinueButtonBehavior>()) engine::destroy(advance);
  if (auto* show = getComponent<ShowContinueButtonWithDelay>()) engine::destroy(show);
}

void DraggableStepPoint::handleContinueButtonClicked() {
  allowKilling = false;
  forceDeactivate();
}

bool DraggableStepPoint::reset() {
  if (allowResettingWasActiveBeforeDuringReset()) wasActiveBefore = false;
  // Lets the next activation run the lead-up and create its inputs again.
  slidersCreated = false;
  return setActive(false);
}

bool DraggableStepPoint::createSliders() {
  if (slidersCreated) return false;
  slidersCreated = true;
  return true;
}

void DraggableStepPoint::onUpdate() {
  // reset switches the point off as part of the test, so a death is reported once and not on every
  // frame.
  if (player && player->dead && active && reset()) notifyStepFail();
}

// The frame step shrinks from the normal advance at the window start to
// 1 ÷ leadUpScale seconds at the sliding start, so the character slows to a
// near stop just before its inputs appear.
float DraggableStepPoint::modifyTime(float globalTime, float deltaTime) {
  const float start = getStepGlobalTimeStart();
  const float sliding = getStepSlidingGlobalTimeStart();
  // Where the playhead stood before this frame's advance.
  const float current = globalTime - deltaTime;
  if (globalTime < start || current >= getStepGlobalTime()) return globalTime;
  if (current >= sliding) return sliding;
  const float slowest = 1.0f / leadUpScale;
  // A lead-up no longer than the slowest frame step has no room to slow down, so it is skipped:
  // with leadUpScale 10 that step is 0.1 s, and a lead-up of 0.05 s jumps straight to the sliding
  // start.
  if (sliding - start <= slowest) return sliding;
  const float r = std::min(1.0f, (globalTime - start) / (sliding - start));
  // r runs from 0 to 1 over the lead-up: from 2 to 4 s, a time of 3 s gives 0.5. The cap keeps a
  // long frame from overshooting the sliding start.
  return std::min(sliding, current + engine::Easing::easedValue(deltaTime, slowest, r, ease));
}

bool DraggableStepPoint::tryAdvanceBreakpoint(float globalTime, float deltaTime) {
  if (!active) return true;
  if (globalTime >= getStepGlobalTimeStart() && slidersCreated) {
    const float p = getProgress();
    // The playhead is placed again only when progress moved. With sliding from 2 to 4 s, a
    // progress of 0.25 puts it at 2.5 s.
    if (advanceTimeBasedOnProgress && !approximately(p, lastProgress)) {
      lastProgress = p;
      placePlayhead(engine::math::lerp(getStepSlidingGlobalTimeStart(), getStepGlobalTime(), std::clamp(p, 0.0f, 1.0f)));
    }
    // The point is already inactive when the level hears of the completion. This call still
    // returns false; the next one finds it inactive and returns true.
    if (checkDeactivation()) {
      setActive(false);
      notifyStepComplete();
    }
    return false;
  }
  float t = modifyTime(globalTime, deltaTime);
  if (t >= 0.0f) {
    const float sliding = getStepSlidingGlobalTimeStart();
    // A frame that reaches the sliding start creates the inputs and is pinned there, so input
    // begins from the exact start.
    if (t >= sliding && !slidersCreated) {
      createSliders();
      t = sliding;
    }
    placePlayhead(t);
  }
  return false;
}

void DraggableStepPoint::placePlayhead(float globalSeconds) {
  if (step && step->sequence && step->sequence->timeline) step->sequence->timeline->setTime(globalSeconds, false, false);
}

namespace {
// Searched for at each notice, starting with the component's own object; without a level the
// notice is dropped.
StepRunnerLevel* enclosingLevel(const engine::Component& c) {
  return TransformUtils::findParent<StepRunnerLevel>(&c.transform(), true);
}
}  // namespace

void DraggableStepPoint::notifyStepStart() {
  if (StepRunnerLevel* level = enclosingLevel(*this)) level->notifyStepStart(*this);
}

void DraggableStepPoint::notifyStepComplete() {
  if (StepRunnerLevel* level = enclosingLevel(*this)) level->notifyStepComplete(*this);
}

void DraggableStepPoint::notifyStepFail() {
  if (StepRunnerLevel* level = enclosingLevel(*this)) level->notifyStepFail(*this);
}

}  // namespace vandoly
