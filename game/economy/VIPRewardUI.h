#pragma once
// The VIP reward screen.
#include "game/ui/UIManager.h"

namespace vandoly {

class VIPRewardUI : public UIManager {};

}  // namespace vandoly
