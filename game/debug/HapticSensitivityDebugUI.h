#pragma once
// A testers' screen that tunes the numbered drag-haptics presets live: six
// sliders are copied into the process-wide tuning values (HapticsConstants)
// every frame, so the drag pulses change while the tester plays; Prev and
// Next step through the presets (no bound either way: an empty preset loads
// as zeros) and Save stores the current values into the current preset.
// What the sliders set stays in force after the screen closes but is stored
// only by Save. The progress-delta slider shows ten times its value.
#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace vandoly {

class HapticSensitivityDebugUI : public UIManager {
 public:
  // Ranges come from the template.
  engine::Ref<engine::Slider> intensitySlider;
  engine::Ref<engine::Slider> sharpnessSlider;
  engine::Ref<engine::Slider> intensityRangeSlider;
  engine::Ref<engine::Slider> sharpnessRangeSlider;
  engine::Ref<engine::Slider> progressChangeDeltaSlider;
  engine::Ref<engine::Slider> maxProgressBacklogSlider;
  engine::Ref<engine::Text> intensityText;
  engine::Ref<engine::Text> sharpnessText;
  engine::Ref<engine::Text> intensityRangeText;
  engine::Ref<engine::Text> sharpnessRangeText;
  engine::Ref<engine::Text> progressChangeDeltaText;
  engine::Ref<engine::Text> maxProgressBacklogText;
  engine::Ref<engine::Text> registrationIndexText;

  // Run-time state: the preset the sliders show.
  int currentIndex = 0;

  void handleSaveClick();
  void handleNextClick();
  void handlePrevClick();
  // Sliders from the tuning values, then the labels.
  void load();
  void updateText();

  void onStart() override;
  void onUpdate() override;

 private:
  void stepPreset(int by);
};

}  // namespace vandoly
