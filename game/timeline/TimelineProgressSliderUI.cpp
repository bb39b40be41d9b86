/*
 * Connects a UI slider and a resume click to the rewind, listening to the slider only while
 * active.
 */
#include "game/timeline/TimelineProgressSliderUI.h"

#include "game/timeline/TimelineProgressSlider.h"

namespace vandoly {

void TimelineProgressSliderUI::onActivate() {
  if (!slider) return;
  // Reset before subscribing here, and after unsubscribing on deactivation, so neither reset
  // reaches the handler.
  slider->setValue(0.0f);
  slider->onValueChanged.add(this, &TimelineProgressSliderUI::handleSliderValueChanged);
}

void TimelineProgressSliderUI::onDeactivate() {
  if (!slider) return;
  slider->onValueChanged.remove(this, &TimelineProgressSliderUI::handleSliderValueChanged);
  slider->setValue(0.0f);
}

void TimelineProgressSliderUI::handleSliderValueChanged(float value) {
  // The direction is flipped: slider 0 sends ratio 1, slider 0.25 sends 0.75.
  if (timelineProgressSlider) timelineProgressSlider->setProgressRatio(1.0f - value);
}

void TimelineProgressSliderUI::handleResumeClicked() {
  if (timelineProgressSlider) timelineProgressSlider->resume();
}

}  // namespace vandoly
