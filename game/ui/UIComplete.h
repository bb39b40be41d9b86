#pragma once
// The level-complete screen type. GameManager sets `showAdOnStart` as it
// opens the screen; the result screen that derives from it offers the
// interstitial when it is set.
#include "game/ui/UIManager.h"

namespace vandoly {

class UIComplete : public UIManager {
 public:
  bool showAdOnStart = false;
};

}  // namespace vandoly
