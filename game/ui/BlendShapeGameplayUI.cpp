#include "game/ui/BlendShapeGameplayUI.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void BlendShapeGameplayUI::hideButtons() {
  for (auto* button : {&settingsButton, &restartButton, &storeButton, &storyButton})
    if (*button) (*button)->setActive(false);
}

namespace {

const engine::TypeRegistration<BlendShapeGameplayUI, engine::Behaviour> registration(
    "BlendShapeGameplayUI", [](auto& t) {
      t.field("settingsButton", &BlendShapeGameplayUI::settingsButton)
          .field("restartButton", &BlendShapeGameplayUI::restartButton)
          .field("storeButton", &BlendShapeGameplayUI::storeButton)
          .field("storyButton", &BlendShapeGameplayUI::storyButton)
          .operation("hideButtons", &BlendShapeGameplayUI::hideButtons);
    });

}  // namespace
}  // namespace vandoly
