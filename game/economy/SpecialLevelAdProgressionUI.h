#pragma once
// The progression screen towards an advertised special level, shown between
// regular levels. GameManager sets both fields right after creating it.
#include "engine/core/Ref.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class SpecialLevelAdProgressionUI : public UIManager {
 public:
  bool showAdOnStart = false;
  engine::Ref<SpecialAdProgressionItemModel> specialAdProgressionItemModel;
};

}  // namespace vandoly
