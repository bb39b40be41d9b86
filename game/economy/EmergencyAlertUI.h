#pragma once
// A screen kept from the earlier advertisement set-up: the base screen only.
#include "game/ui/UIManager.h"

namespace vandoly {

class EmergencyAlertUI : public UIManager {};

}  // namespace vandoly
