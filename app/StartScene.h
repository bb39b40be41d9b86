#pragma once
// The one call that opens the game's first scene.
#include <string>

#include "engine/runtime/World.h"

namespace vandoly {

// Loads `scene` into the world's content library as the first scene.
void openStartScene(engine::World& world, const std::string& scene);

}  // namespace vandoly
