/*
 * Compares the button's state with the one last shown on each update and repaints the text only
 * when they differ. A button that starts out disabled is therefore dimmed on the first update.
 */
#include "game/ui/ButtonText.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ButtonText, engine::Behaviour> registration("ButtonText", [](auto& t) {
  t.field("button", &ButtonText::button)
      .field("text", &ButtonText::text)
      .field("interactable", &ButtonText::interactable)
      .field("originalColor", &ButtonText::originalColor);
});

}  // namespace

void ButtonText::onStart() {
  button = object().getComponentInParent<engine::Button>();
  // A text set beforehand is kept, while the button is always looked up again.
  if (!text) text = object().getComponentInChildren<engine::Text>(true);
  if (engine::Text* t = text.get()) originalColor = t->color;
}

void ButtonText::onUpdate() {
  engine::Button* b = button.get();
  if (!b || b->isInteractable() == interactable) return;
  setInteractable(b->isInteractable());
}

void ButtonText::setInteractable(bool state) {
  interactable = state;
  engine::Text* t = text.get();
  if (!t) return;
  // Starting from the original colour keeps repeated dimming from adding up: alpha 0.8 becomes 0.4
  // each time.
  t->color = originalColor;
  if (!state) t->color.a *= 0.5f;
}

}  // namespace vandoly
