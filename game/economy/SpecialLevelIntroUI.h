#pragma once
// The intro overlay of a special level, shown over the current screen.
#include "game/ui/UIManager.h"

namespace vandoly {

class SpecialLevelIntroUI : public UIManager {};

}  // namespace vandoly
