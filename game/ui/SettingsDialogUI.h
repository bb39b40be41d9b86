#pragma once
// The settings overlay the HUD's settings button creates; its panel
// (UISettingsPanel) does the work, the screen base closes it.
#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

namespace engine {
class RectTransform;
}

namespace vandoly {

class SettingsDialogUI : public UIManager {
 public:
  engine::Ref<engine::RectTransform> dialog;
};

}  // namespace vandoly
