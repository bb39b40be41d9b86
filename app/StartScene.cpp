/*
 * Opens a scene by name through the world's own content library.
 */
#include "app/StartScene.h"

#include "engine/content/ContentLibrary.h"

namespace vandoly {

void openStartScene(engine::World& world, const std::string& scene) {
  world.system<engine::ContentLibrary>().loadScene(scene);
}

}  // namespace vandoly
