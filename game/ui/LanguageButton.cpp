/*
 * The checkmark follows the model's selected state, read at start and on each refresh. A click
 * selects through the model, then refreshes the whole language screen and not just this button,
 * because the button selected before has to lose its checkmark.
 */
#include "game/ui/LanguageButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LanguageUI.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LanguageButton, engine::Behaviour> registration("LanguageButton", [](auto& t) {
  t.field("flagImage", &LanguageButton::flagImage)
      .field("model", &LanguageButton::model)
      .field("checkmarkImage", &LanguageButton::checkmarkImage)
      .operation("handleClick", &LanguageButton::handleClick);
});

}  // namespace

void LanguageButton::onStart() { refresh(); }

void LanguageButton::refresh() {
  const LanguageModel* m = model.get();
  // A button without a model counts as not selected.
  setSelected(m && m->isLocaleSelected());
}

void LanguageButton::setSelected(bool selected) {
  if (engine::Image* checkmark = checkmarkImage.get()) checkmark->object().setActive(selected);
}

void LanguageButton::handleClick() {
  const LanguageModel* m = model.get();
  if (!m || !m->select()) return;
  // Outside a language screen the selection still takes effect, but no checkmark is refreshed.
  if (auto* screen = object().getComponentInParent<LanguageUI>()) screen->refresh();
}

}  // namespace vandoly
