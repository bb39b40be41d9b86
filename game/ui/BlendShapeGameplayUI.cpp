#include "game/ui/BlendShapeGameplayUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"

namespace vandoly {

void BlendShapeGameplayUI::hideButtons() {
  for (auto* button : {&settingsButton, &restartButton, &storeButton, &storyButton})
    if (*button) (*button)->setActive(false);
}

BlendShapeGameplayUI* BlendShapeGameplayUI::findInScene() {
  return TransformUtils::findInScene<BlendShapeGameplayUI>(2, false);
}

void BlendShapeGameplayUI::setTitle(std::int64_t keyId, const std::string& fallback) {
  engine::SceneObject* container = titleContainer.get();
  engine::LocalizedStringBinder* binder = titleLocalizeStringEvent.get();
  if (keyId == 0) {
    if (container) container->setActive(!fallback.empty());
    if (binder) binder->setEnabled(false);
    if (engine::Text* text = titleText.get()) text->setText(fallback);
    return;
  }
  if (container) container->setActive(true);
  if (!binder) return;
  binder->setLocalizedString({"Levels", keyId});
  binder->setEnabled(true);
}

namespace {

const engine::TypeRegistration<BlendShapeGameplayUI, engine::Behaviour> registration(
    "BlendShapeGameplayUI", [](auto& t) {
      t.field("settingsButton", &BlendShapeGameplayUI::settingsButton)
          .field("restartButton", &BlendShapeGameplayUI::restartButton)
          .field("storeButton", &BlendShapeGameplayUI::storeButton)
          .field("storyButton", &BlendShapeGameplayUI::storyButton)
          .field("titleText", &BlendShapeGameplayUI::titleText)
          .field("titleLocalizeStringEvent", &BlendShapeGameplayUI::titleLocalizeStringEvent)
          .field("titleContainer", &BlendShapeGameplayUI::titleContainer)
          .operation("hideButtons", &BlendShapeGameplayUI::hideButtons);
    });

}  // namespace
}  // namespace vandoly
