#pragma once
// The internet-required notice, shown beside the current screen.
#include "game/ui/UIManager.h"

namespace vandoly {

class InternetRequiredUI : public UIManager {
 public:
  // True while the notice is shown.
  inline static bool isInternetRequiredUiDisplayed = false;
};

}  // namespace vandoly
