/*
 * Forwards scene loads by name to the current ContentLibrary; the direct load turns a ContentError
 * into a recorded error and false, while other exception types pass through.
 */
#include "engine/content/SceneLoader.h"

#include "engine/content/ContentLibrary.h"

namespace engine {

bool SceneLoader::loadScene(std::string_view name) {
  ContentLibrary& library = ContentLibrary::current();
  try {
    library.loadScene(name);
    return true;
  } catch (const ContentError& e) {
    library.recordError(e.what());
    return false;
  }
}

std::shared_ptr<SceneLoadRequest> SceneLoader::loadSceneAdditiveAsync(std::string_view name) {
  return ContentLibrary::current().loadSceneAdditiveAsync(name);
}

}  // namespace engine
