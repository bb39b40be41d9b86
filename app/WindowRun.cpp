/*
 * Opens a desktop window and hands it the world to play.
 */
#include "app/WindowRun.h"

#include "engine/window/DesktopWindow.h"

namespace vandoly {

void runWindow(engine::World& world, int width, int height) {
  engine::DesktopWindow window("Vandoly", width, height);
  window.play(world);
}

}  // namespace vandoly
