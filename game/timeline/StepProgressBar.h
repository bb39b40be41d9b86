#pragma once
// The HUD bar of the player's run through the level: it fills with the
// player's timeline and an arrow rides its leading edge. Hidden on levels
// that are not step runs and in the alternative level list.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace vandoly {

class StepRunnerLevel;
class Timeline;

class StepProgressBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Image> arrowImage;
  engine::Ref<StepRunnerLevel> level;
  engine::Ref<Timeline> timeline;

  void onStart() override;
  void onUpdate() override;
};

}  // namespace vandoly
