#pragma once
// What a headless run leaves the player with, for its closing line: the
// level in play (or that its level-complete screen is still up, or that a
// level change is under way), then the level and gem count the next run
// will find.
#include <string>

namespace vandoly {

// "playing level 2; the next run starts at level 2 with 25 gems", or empty
// when the game scene is not up (a run ended before it loaded, or a scene
// without the game manager).
std::string describeProgress();

}  // namespace vandoly
