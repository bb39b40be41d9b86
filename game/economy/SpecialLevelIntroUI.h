#pragma once
// The intro overlay of a special level, shown over the current screen; its
// buttons are wired by the level's SpecialLevel.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class SpecialLevelIntroUI : public UIManager {
 public:
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> noThanksButton;
  engine::Ref<engine::Text> title;
};

}  // namespace vandoly
