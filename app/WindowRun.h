#pragma once
// `vandoly --window`: plays the loaded scene in a desktop window at 60
// frames a second of game time, the mouse as the finger, until the window
// is closed.
#include "engine/runtime/World.h"

namespace vandoly {

// Throws engine::DisplayUnavailable when no window can be opened.
void runWindow(engine::World& world, int width, int height);

}  // namespace vandoly
