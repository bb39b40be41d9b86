/*
 * Passes the slider's value changes on to the bound step point. Creation finds the slider, unless
 * one is already set, and subscribes to it; setValue writes to the same slider and can mute the
 * forwarding.
 */
#include "game/ui/LinearSliderUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/SliderStepPoint.h"

namespace vandoly {

void LinearSliderUI::onCreate() {
  if (!slider) slider = TransformUtils::find<engine::Slider>(&transform(), kSliderSearchDepth, true);
  if (slider) slider->onValueChanged.add(this, [this](float value) { handleSliderValueChanged(value); });
}

void LinearSliderUI::setValue(float value, bool notifyListeners) {
  if (!slider) return;
  // The old flag is put back instead of true, so a slider muted through its field stays muted. The
  // muting covers listeners called during the slider's setValue.
  const bool allowed = allowNotifyingListeners;
  if (!notifyListeners) allowNotifyingListeners = false;
  slider->setValue(value);
  allowNotifyingListeners = allowed;
}

void LinearSliderUI::handleSliderValueChanged(float value) {
  if (sliderStepPoint && allowNotifyingListeners) sliderStepPoint->handleSliderValueChanged(value);
}

namespace {

const engine::TypeRegistration<LinearSliderUI, engine::Behaviour> registration("LinearSliderUI", [](auto& t) {
  t.field("slider", &LinearSliderUI::slider).field("allowNotifyingListeners", &LinearSliderUI::allowNotifyingListeners);
});

}  // namespace
}  // namespace vandoly
