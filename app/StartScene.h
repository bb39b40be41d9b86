#pragma once
// The scene the game starts in and the one call that opens it.
#include <string>

#include "engine/runtime/World.h"

namespace vandoly {

// The loader scene: it starts the services, waits for the remote
// configuration and loads "Game".
inline constexpr const char* kStartScene = "Loader";

// Loads `scene` into the world's content library as the first scene.
void openStartScene(engine::World& world, const std::string& scene);

}  // namespace vandoly
