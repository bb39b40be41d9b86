#pragma once
// A screen kept from the earlier advertisement set-up; its buttons do nothing.
#include "game/ui/UIManager.h"

namespace vandoly {

class UIPoleDancingAd : public UIManager {
 public:
  void handleClaimClick() {}
  void handleNoThanksClick() {}
};

}  // namespace vandoly
