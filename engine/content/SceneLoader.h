#pragma once
// Scenes by name (content/scenes/<Name>.json), for game code: failures are
// logged, never thrown.
//
//   engine::SceneLoader::loadScene("Game");                 // replaces the scenes at the next frame
//   auto load = engine::SceneLoader::loadSceneAdditiveAsync("Game");
//   ... load->progress(), load->isDone(), load->onCompleted(...)
#include <memory>
#include <string_view>

#include "engine/content/SceneLoadRequest.h"

namespace engine {

class SceneLoader {
 public:
  // Checks the scene now; at the start of the next frame every loaded scene
  // but the persistent one is unloaded and this one becomes active. False,
  // with the located error logged and nothing changed, when it is missing or broken.
  static bool loadScene(std::string_view name);
  // The scene joins the loaded ones when the background load ends.
  static std::shared_ptr<SceneLoadRequest> loadSceneAdditiveAsync(std::string_view name);
};

}  // namespace engine
