#pragma once
// Shows a button's text at half its alpha while the button is not
// interactable, and at its own colour again once it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vandoly {

class ButtonText : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> text;
  bool interactable = true;     // the state last shown
  engine::Color originalColor;  // the text's colour at start

  void setInteractable(bool state);

  void onStart() override;
  void onUpdate() override;
};

}  // namespace vandoly
