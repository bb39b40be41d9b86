#pragma once
// Keeps a step's clip playing while a breakpoint holds the player at that
// step: the step's record is offset by the game time and posed again each
// frame.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class AnimationMetaData;
class Step;
class StepRunnerLevel;
class Timeline;

class ApplyContinuousTimeOffset : public engine::Behaviour {
 public:
  engine::Ref<AnimationMetaData> metaData;
  float offset = 0.0f;  // not used
  engine::Ref<Step> step;
  engine::Ref<Timeline> timeline;
  engine::Ref<engine::Animator> animator;
  engine::Ref<StepRunnerLevel> level;

  void onStart() override;
  void onUpdate() override;
};

}  // namespace vandoly
