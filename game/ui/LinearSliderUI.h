#pragma once
// The HUD's straight slider. A slider step point binds itself here while it
// is active; the player's moves reach it, the step point's own writes (the
// slider following the timeline) do not.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace vandoly {

class SliderStepPoint;

class LinearSliderUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> slider;  // the canvas slider below, found on creation
  engine::Ref<SliderStepPoint> sliderStepPoint;
  bool allowNotifyingListeners = true;

  static constexpr int kSliderSearchDepth = 5;

  void onCreate() override;
  // A hidden slider has no step point.
  void onDeactivate() override { sliderStepPoint = nullptr; }

  // With notifyListeners false the bound step point does not hear of it.
  void setValue(float value, bool notifyListeners);
  void handleSliderValueChanged(float value);
};

}  // namespace vandoly
