#pragma once
// The in-level HUD on the gameplay screen's object. The level loop asks it
// only to hide its side buttons; the HUD's guide-point circles, texts and
// continue button come with the HUD itself.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class BlendShapeGameplayUI : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> settingsButton;
  engine::Ref<engine::SceneObject> restartButton;
  engine::Ref<engine::SceneObject> storeButton;
  engine::Ref<engine::SceneObject> storyButton;

  // Deactivates the settings, restart, store and story buttons.
  void hideButtons();
};

}  // namespace vandoly
