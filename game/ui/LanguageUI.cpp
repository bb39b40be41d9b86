/*
 * Start fills the container with a copy of the button template for each listed model and remembers
 * the copies. A click on one of them ends in refresh, where each button reads its selected state
 * again, so the checkmark moves from the old language to the new one.
 */
#include "game/ui/LanguageUI.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/LanguageModel.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LanguageUI, UIManager> registration("LanguageUI", [](auto& t) {
  t.field("languageModels", &LanguageUI::languageModels)
      .field("languageButtonTemplate", &LanguageUI::languageButtonTemplate)
      .field("buttonContainer", &LanguageUI::buttonContainer)
      .operation("refresh", &LanguageUI::refresh);
});

// The container has no layout of its own: each button goes one button
// height below the one before.
void stackBelowPrevious(engine::RectTransform& button, int index) {
  // With buttons 80 high and a first one at y = 0, the next two go to -80 and -160.
  const engine::Vec2 at = button.anchoredPosition();
  button.setAnchoredPosition({at.x, at.y - static_cast<float>(index) * button.rect().height});
}

}  // namespace

void LanguageUI::onStart() {
  LanguageButton* buttonTemplate = languageButtonTemplate.get();
  engine::SceneObject* container = buttonContainer.get();
  if (buttonTemplate && container) {
    engine::Transform& at = container->transform();
    for (const engine::Ref<LanguageModel>& model : languageModels) {
      engine::SceneObject* copy = engine::instantiate(buttonTemplate->object(), at.position(), at.rotation(), &at);
      auto* button = copy ? copy->getComponent<LanguageButton>() : nullptr;
      if (!button) continue;
      // The index is the number of buttons kept so far, not the model's position, so a copy that
      // failed leaves no gap in the stack.
      stackBelowPrevious(engine::RectTransform::of(*copy), static_cast<int>(buttons.size()));
      copy->setActive(true);  // the template waits inactive inside the screen
      // The button's own onStart reads the model for its checkmark, so it has to be set by the
      // time that runs.
      button->model = model;
      if (engine::Image* flag = button->flagImage.get(); flag && model) flag->setSprite(model->image);
      buttons.emplace_back(button);
    }
  }
  UIManager::onStart();
}

void LanguageUI::refresh() {
  for (const engine::Ref<LanguageButton>& button : buttons)
    if (button) button->refresh();
}

}  // namespace vandoly
