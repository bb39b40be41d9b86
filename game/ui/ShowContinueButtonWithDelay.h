#pragma once
// Added by a draggable step point to its own object: the HUD's continue
// button, bound to `behavior`, is due `skipDelay` seconds after the point
// activated. Declared here with the fields the point sets; the showing and
// hiding come with the HUD's continue button.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/flow/ContinueButtonBehavior.h"

namespace vandoly {

class ShowContinueButtonWithDelay : public engine::Behaviour {
 public:
  float skipDelay = 0.0f;  // seconds of scaled time
  engine::Ref<ContinueButtonBehavior> behavior;
};

}  // namespace vandoly
