/*
 * Start searches the models listed on the language screen's template for the selected one and
 * shows its flag; a click instantiates that same template.
 */
#include "game/ui/LanguageIconButton.h"

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LanguageUI.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LanguageIconButton, engine::Behaviour> registration("LanguageIconButton", [](auto& t) {
  t.field("languageUiTemplate", &LanguageIconButton::languageUiTemplate)
      .field("flagImage", &LanguageIconButton::flagImage)
      .operation("handleClick", &LanguageIconButton::handleClick);
});

}  // namespace

void LanguageIconButton::onStart() {
  // The list is read from the template itself, so no language screen has to be open for it.
  const LanguageUI* screen = languageUiTemplate.get();
  engine::Image* flag = flagImage.get();
  if (!screen || !flag) return;
  // If no model is the selected one, the image keeps the sprite it had.
  for (const engine::Ref<LanguageModel>& model : screen->languageModels)  // the last selected one wins
    if (model && model->isLocaleSelected()) flag->setSprite(model->image);
}

void LanguageIconButton::handleClick() {
  if (const LanguageUI* screen = languageUiTemplate.get()) engine::instantiate(*screen);
}

}  // namespace vandoly
