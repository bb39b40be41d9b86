#pragma once
// A behaviour that a custom-behaviour step point switches on while the
// playhead is inside its range, and tells where in that range it is (0..1).
// Concrete behaviours say what switching on and off does.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class CustomBehaviorStepPoint;

class CustomStepBehavior : public engine::Behaviour {
 public:
  bool active = false;
  engine::Ref<CustomBehaviorStepPoint> stepPoint;  // not read

  virtual void handleTimeChange(float normalizedTime) = 0;
  virtual void handleActiveStateChange(bool isActive) = 0;
  // Whether the state changed; only a change reaches handleActiveStateChange.
  virtual bool setActive(bool b);
  virtual void fade(float normalizedTime) { handleTimeChange(normalizedTime); }
};

}  // namespace vandoly
