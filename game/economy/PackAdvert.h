#pragma once
// What a main-sequence level of a pack does after it recorded its progress:
// a due special-level progression takes over, else the pack's advert opens.
#include "game/economy/SpecialLevelAdUI.h"

namespace vandoly {

class StepRunnerLevel;

namespace PackAdvert {

// Without the advert's template the main sequence goes on.
void showUnlessIntercepted(StepRunnerLevel& level, SpecialLevelAdUI::SpecialLevelAd advert);

}  // namespace PackAdvert
}  // namespace vandoly
