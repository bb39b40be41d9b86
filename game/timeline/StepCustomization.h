#pragma once
// A change a level makes to one of its steps; the step's animation record is
// handed over to it.
#include "engine/core/Behaviour.h"

namespace vandoly {

class AnimationMetaData;
class Step;

class StepCustomization : public engine::Behaviour {
 public:
  virtual void customize(Step& step, AnimationMetaData* anim) = 0;
};

}  // namespace vandoly
