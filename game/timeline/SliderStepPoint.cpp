/*
 * Runs one slider step from activation to completion. Activation binds the HUD slider and listens
 * for touches; after that tryAdvanceBreakpoint is called with the time the sequence wants to reach
 * and places the playhead itself. Before the player's first move the time comes from modifyTime
 * and is shown on the slider; afterwards the slider's progress decides the time. Switching off
 * releases the slider and the listener.
 */
#include "game/timeline/SliderStepPoint.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Easing.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/posing/InputManager.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/LinearSliderUI.h"

namespace vandoly {

using engine::math::approximately;

namespace {
constexpr float kVerticalDegrees = 90.0f;
}

void SliderStepPoint::onStart() {
  DraggableStepPoint::onStart();
  // The input manager is reached through the level, so touches can't be listened to before this
  // has run.
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
}

void SliderStepPoint::onDestroy() {
  listenToTouches(false);
  DraggableStepPoint::onDestroy();
}

void SliderStepPoint::handleSliderValueChanged(float value) {
  // Both directions end up as progress from 0 to 1: on a reversed slider a value of 0.2 is a
  // progress of 0.8.
  sliderProgress = reversed ? 1.0f - value : value;
  sliderProgressTouched = true;
}

bool SliderStepPoint::checkDeactivation() {
  // Near the end the step completes by itself, but just while the finger is down: a progress of
  // 0.9 with no touch leaves it open.
  return DraggableStepPoint::checkDeactivation() ||
         (deactivateWhenProgressNearOne && touchDown && sliderProgress >= kNearOne);
}

bool SliderStepPoint::reset() {
  sliderProgressTouched = false;
  return DraggableStepPoint::reset();
}

bool SliderStepPoint::setActive(bool b) {
  // When the base refuses the change, the slider and the listener stay as they are.
  if (!DraggableStepPoint::setActive(b)) return false;
  if (b) {
    createSliders();
    if (sliderUi) sliderUi->setValue(reversed ? 1.0f : 0.0f, false);
  } else {
    destroySliders();
  }
  listenToTouches(b);
  return true;
}

void SliderStepPoint::listenToTouches(bool b) {
  InputManager* input = level ? level->inputManager.get() : nullptr;
  if (!input) return;
  if (b)
    input->touchToggleListeners.add(this, &SliderStepPoint::handleTouchToggled);
  else
    input->touchToggleListeners.remove(this, &SliderStepPoint::handleTouchToggled);
}

// Unlike the other draggable points, the input is up from the activation on.
bool SliderStepPoint::createSliders() {
  if (!DraggableStepPoint::createSliders()) return false;
  const GameManager* game = GameManager::Instance.get();
  BlendShapeGameplayUI* hud = game ? game->getGameplayUi() : nullptr;
  LinearSliderUI* ui = hud ? hud->linearSliderUi.get() : nullptr;
  // A HUD without a slider doesn't stop the step from going on; sliderUi then stays null, which
  // its users here check for.
  if (!ui) return true;
  ui->object().setActive(true);
  ui->sliderStepPoint = this;
  sliderUi = ui;
  return true;
}

void SliderStepPoint::destroySliders() {
  if (LinearSliderUI* ui = sliderUi.get()) {
    ui->object().setActive(false);
    ui->sliderStepPoint = nullptr;
  }
  sliderUi = nullptr;
  slidersCreated = false;
}

float SliderStepPoint::modifyTime(float globalTime, float deltaTime) {
  const float start = getStepGlobalTimeStart();
  const float end = getStepGlobalTime();
  // The time at the previous frame, which the slowed step is added to in place of deltaTime.
  const float current = globalTime - deltaTime;
  if (globalTime < start || end <= current) return globalTime;
  const float slowed = start + kSlowDownSeconds;
  // The frame's step eases from deltaTime down to kCreepStep over the first 0.25 s. With a linear
  // ease, a window starting at 2, globalTime 2.125 and deltaTime 0.0205, the ratio is 0.5 and the
  // step 0.0105, so the result is 2.1045 + 0.0105 = 2.115. The minimum keeps one long frame from
  // jumping past the slow-down.
  if (current < slowed && end - start > kCreepStep) {
    const float step =
        engine::Easing::easedValue(deltaTime, kCreepStep, (globalTime - start) / (slowed - start), ease);
    if (step > kCreepStep) return std::min(slowed, current + step);
  }
  return current + kCreepStep;
}

// True means the point is finished and the caller may let go of it. The call that switches the
// point off still returns false, so the release comes with the next call.
bool SliderStepPoint::tryAdvanceBreakpoint(float globalTime, float deltaTime) {
  if (!active) return true;
  const float start = getStepGlobalTimeStart();
  if (globalTime >= start && sliderProgressTouched) {
    const float p = getProgress();
    // The playhead is moved again only when the progress changed. In a window from 2 to 4, a
    // progress of 0.25 places it at 2.5.
    if (!approximately(p, lastProgress)) {
      lastProgress = p;
      placePlayhead(engine::math::lerp(start, getStepGlobalTime(), p));
    }
    if (checkDeactivation()) setActive(false);
    return false;
  }
  const float t = modifyTime(globalTime, deltaTime);
  placePlayhead(t);
  showTimeOnSlider(t);
  return false;
}

void SliderStepPoint::showTimeOnSlider(float globalTime) {
  LinearSliderUI* ui = sliderUi.get();
  if (!ui) return;
  const float start = getStepGlobalTimeStart();
  const float end = getStepGlobalTime();
  // An empty window counts as fully played, which avoids a division by zero.
  const float shown = end > start ? (globalTime - start) / (end - start) : 1.0f;
  ui->setValue(reversed ? 1.0f - shown : shown, false);
  if (vertical) ui->transform().setLocalEulerAngles(engine::Vec3(0.0f, 0.0f, kVerticalDegrees));
}

}  // namespace vandoly
