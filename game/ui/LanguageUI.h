#pragma once
// The language screen: one button per offered language, the selected one
// checked. An overlay beside the current screen; it closes through the
// screen base (dismissModal or hideAndDestroy).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class LanguageButton;
class LanguageModel;

class LanguageUI : public UIManager {
 public:
  std::vector<engine::Ref<LanguageModel>> languageModels;
  engine::Ref<LanguageButton> languageButtonTemplate;
  engine::Ref<engine::SceneObject> buttonContainer;

  // Run-time state: the buttons made at start, in model order.
  std::vector<engine::Ref<LanguageButton>> buttons;

  void refresh();

  void onStart() override;
};

}  // namespace vandoly
