#pragma once
// The level-pack advert screen.
#include "game/ui/UIManager.h"

namespace vandoly {

class SpecialLevelAdUI : public UIManager {};

}  // namespace vandoly
