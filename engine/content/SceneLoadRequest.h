#pragma once
// The handle of a background scene load (ContentLibrary::loadSceneAdditiveAsync).
// When done, `scene()` is the new scene (added beside the loaded ones; the
// active scene stays as it was); none when the load failed. The pointer is
// good until that scene is unloaded.
#include <functional>
#include <string>

#include "engine/content/AsyncLoad.h"

namespace engine {

class Scene;

class SceneLoadRequest : public AsyncLoad {
 public:
  explicit SceneLoadRequest(std::string name) : name_(std::move(name)) {}

  const std::string& sceneName() const { return name_; }
  Scene* scene() const { return scene_; }

  void onCompleted(std::function<void(SceneLoadRequest&)> callback) {
    whenDone([this, callback = std::move(callback)] { callback(*this); });
  }

  // For the loader.
  void setScene(Scene* scene) { scene_ = scene; }

 private:
  std::string name_;
  Scene* scene_ = nullptr;
};

}  // namespace engine
