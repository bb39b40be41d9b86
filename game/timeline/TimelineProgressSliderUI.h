#pragma once
// The optional slider screen of a failure's rewind: dragging the canvas
// slider scrubs the frozen timelines back (value 1 = all the way), and its
// resume button starts the run-back.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace vandoly {

class TimelineProgressSlider;

class TimelineProgressSliderUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<TimelineProgressSlider> timelineProgressSlider;

  void onActivate() override;
  void onDeactivate() override;

  void handleSliderValueChanged(float value);
  void handleResumeClicked();
};

}  // namespace vandoly
