#pragma once
// What the HUD's continue button does, chosen by the level content. Declared
// here with the operation the step-level behaviours override; the skip form
// (a rewarded advertisement first) and the base's own skip bookkeeping come
// with the continue button itself.
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace vandoly {

enum class ContinueButtonType { Continue = 0, Skip = 1 };

class ContinueButtonBehavior : public engine::Behaviour {
 public:
  virtual void handleButtonShown(engine::Button* /*button*/) {}
  // The button's action once it is allowed.
  virtual void handleButtonClicked(engine::Button* /*button*/) {}
};

}  // namespace vandoly
