/*
 * Lets a tester tune six haptic values with sliders and step through stored presets. A table ties
 * each slider and label to the float it edits, so loading, reading back and labelling are loops
 * over the same rows. Values flow from HapticsConstants to the sliders in load(), and from the
 * sliders back to HapticsConstants on every update.
 */
#include "game/debug/HapticSensitivityDebugUI.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/feedback/HapticStorage.h"
#include "game/feedback/HapticsConstants.h"
#include "game/flow/FeatureFlags.h"

namespace vandoly {
namespace {

using Screen = HapticSensitivityDebugUI;

// One slider per tuning value; the slider shows the value × `sliderScale`.
struct Tuning {
  // Pointers to members, so one constant table serves any instance of the screen; they are
  // resolved with `this->*`.
  engine::Ref<engine::Slider> Screen::*slider;
  engine::Ref<engine::Text> Screen::*label;
  // Points at the shared setting itself, so writing through it changes the value for all its
  // readers.
  float* value;
  // Must not be 0, because onUpdate() divides by it. With 10, a value of 0.25 puts the slider at
  // 2.5, which reads back as 0.25.
  float sliderScale;
  const char* caption;
};

const std::array<Tuning, 6> kTunings{{
    {&Screen::intensitySlider, &Screen::intensityText, &HapticsConstants::hapticIntensityScale, 1.0f, "Intensity: "},
    {&Screen::sharpnessSlider, &Screen::sharpnessText, &HapticsConstants::hapticSharpnessScale, 1.0f, "Sharpness: "},
    {&Screen::intensityRangeSlider, &Screen::intensityRangeText, &HapticsConstants::hapticIntensityRangeScale, 1.0f,
     "Intensity Range: "},
    {&Screen::sharpnessRangeSlider, &Screen::sharpnessRangeText, &HapticsConstants::hapticSharpnessRangeScale, 1.0f,
     "Sharpness Range: "},
    {&Screen::progressChangeDeltaSlider, &Screen::progressChangeDeltaText, &HapticsConstants::hapticProgressChangeDelta,
     10.0f, "Progress delta: "},
    {&Screen::maxProgressBacklogSlider, &Screen::maxProgressBacklogText, &HapticsConstants::hapticMaxProgressBacklog,
     1.0f, "Progress backlog: "},
}};

std::string threeDecimals(float value) {
  char text[32];
  // snprintf stops at the buffer size, so a very large value is cut to 31 characters.
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
  return text;
}

}  // namespace

void HapticSensitivityDebugUI::onStart() {
  HapticStorage& storage = HapticStorage::getInstance();
  // Without FeatureFlags the index is -1, which selects the fallback to preset 0 below.
  currentIndex = FeatureFlags::Instance ? FeatureFlags::Instance->hapticsDefinitionIndex : -1;
  if (currentIndex < 0) {
    currentIndex = 0;
    storage.setIndex(0);
    storage.loadHapticValues();
  }
  // Fills the sliders before the first update reads them; otherwise their initial positions would
  // overwrite the settings.
  load();
  UIManager::onStart();
}

void HapticSensitivityDebugUI::onUpdate() {
  HapticStorage& storage = HapticStorage::getInstance();
  // Catches an index changed elsewhere. This must come before the slider loop, or the old slider
  // positions would be written over the newly loaded values.
  if (storage.getIndex() != currentIndex) {
    currentIndex = storage.getIndex();
    storage.loadHapticValues();
    load();
  }
  for (const Tuning& tuning : kTunings) {
    // A row without a slider keeps its value, which can still be shown by its label.
    if (const auto& slider = this->*tuning.slider) *tuning.value = slider->value() / tuning.sliderScale;
  }
  updateText();
}

// Slider positions have already been copied to HapticsConstants by the last update, so nothing is
// gathered here.
void HapticSensitivityDebugUI::handleSaveClick() { HapticStorage::getInstance().saveHapticValues(); }

void HapticSensitivityDebugUI::handleNextClick() { stepPreset(1); }

void HapticSensitivityDebugUI::handlePrevClick() { stepPreset(-1); }

// Leaves `currentIndex` alone, so the next update sees a changed storage index and loads that
// preset once more.
void HapticSensitivityDebugUI::stepPreset(int by) {
  HapticStorage& storage = HapticStorage::getInstance();
  storage.setIndex(storage.getIndex() + by);
  storage.loadHapticValues();
  load();
}

void HapticSensitivityDebugUI::load() {
  for (const Tuning& tuning : kTunings) {
    // The inverse of the division in onUpdate().
    if (const auto& slider = this->*tuning.slider) slider->setValue(*tuning.value * tuning.sliderScale);
  }
  updateText();
}

void HapticSensitivityDebugUI::updateText() {
  for (const Tuning& tuning : kTunings) {
    // Shows the setting, not the slider position, so a scaled row reads 0.250 while its slider
    // stands at 2.5.
    if (const auto& label = this->*tuning.label) label->setText(tuning.caption + threeDecimals(*tuning.value));
  }
  if (registrationIndexText) {
    registrationIndexText->setText("Registration Index: " + std::to_string(HapticStorage::getInstance().getIndex()));
  }
}

namespace {
const engine::TypeRegistration<HapticSensitivityDebugUI, UIManager> registration(
    "HapticSensitivityDebugUI", [](auto& t) {
      t.field("intensitySlider", &Screen::intensitySlider)
          .field("sharpnessSlider", &Screen::sharpnessSlider)
          .field("intensityRangeSlider", &Screen::intensityRangeSlider)
          .field("sharpnessRangeSlider", &Screen::sharpnessRangeSlider)
          .field("progressChangeDeltaSlider", &Screen::progressChangeDeltaSlider)
          .field("maxProgressBacklogSlider", &Screen::maxProgressBacklogSlider)
          .field("intensityText", &Screen::intensityText)
          .field("sharpnessText", &Screen::sharpnessText)
          .field("intensityRangeText", &Screen::intensityRangeText)
          .field("sharpnessRangeText", &Screen::sharpnessRangeText)
          .field("progressChangeDeltaText", &Screen::progressChangeDeltaText)
          .field("maxProgressBacklogText", &Screen::maxProgressBacklogText)
          .field("registrationIndexText", &Screen::registrationIndexText)
          .operation("handleSaveClick", &Screen::handleSaveClick)
          .operation("handleNextClick", &Screen::handleNextClick)
          .operation("handlePrevClick", &Screen::handlePrevClick)
          .operation("load", &Screen::load)
          .operation("updateText", &Screen::updateText);
    });
}  // namespace

}  // namespace vandoly
