#pragma once
// What a headless run leaves the player with, for its closing line: where the
// level loop stands and the gem count, as the next run will find them.
#include <string>

namespace vandoly {

// "at level 2 with 25 gems", or empty when the game scene is not up (a run
// ended before it loaded, or a scene without the game manager).
std::string describeProgress();

}  // namespace vandoly
