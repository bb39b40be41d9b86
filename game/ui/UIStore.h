#pragma once
// The level-pack store screen type.
#include "game/ui/UIManager.h"

namespace vandoly {

class UIStore : public UIManager {};

}  // namespace vandoly
