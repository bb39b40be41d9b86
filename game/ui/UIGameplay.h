#pragma once
// The gameplay screen type; its object carries the HUD (BlendShapeGameplayUI).
#include "game/ui/UIManager.h"

namespace vandoly {

class UIGameplay : public UIManager {};

}  // namespace vandoly
