#pragma once
// The loaded content of one World: templates and assets cached by resource
// path, background loads stepped at the start of every frame, and scene
// loads. Game code normally goes through Resources and SceneLoader, which log
// instead of throwing; this class is their engine and throws ContentError.
//
// Resource paths name files under ContentFiles::root() (see ContentFiles.h);
// scenes are files scenes/<Name>.json there.
//
// Templates are loaded into objects outside any scene: no callbacks ever run
// on them, they stay mutable, and `instantiate` (engine/core/Instantiate.h)
// clones them into a scene. Assets are loaded once per path and shared;
// Asset::onActivate runs once the load that brought them in succeeded, and
// onDeactivate when the library is cleared or the World ends.
//
// Background loads spread the build pass over frames (`objectsPerFrame`
// objects per frame and load); the field pass and the hand-over run in the
// frame the load ends. Other templates and assets that a file refers to are
// loaded at once inside that step.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceRequest.h"
#include "engine/content/SceneLoadRequest.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/World.h"

namespace engine {

class Asset;
class ContentReader;
class LoadJob;

class ContentLibrary : public WorldSystem {
 public:
  explicit ContentLibrary(World& world);
  ~ContentLibrary() override;

  // The library of World::current(); throws std::logic_error without a World.
  static ContentLibrary& current();

  // At once. The template root, asset or decoded file at `path`, cached; null
  // when the path names no file. Throws ContentError when the file (or one it
  // refers to) is broken; nothing of that load stays.
  Object* load(std::string_view path);

  // In the background; the request is done at once when the path is cached.
  std::shared_ptr<ResourceRequest> loadAsync(std::string_view path);

  // Reads and checks scenes/<name>.json at once, then at the start of the
  // next frame replaces every loaded scene but the persistent one with it
  // (objects marked keepAcrossSceneLoads stay) and makes it active. Throws
  // ContentError, changing nothing, when the scene is missing or broken. A
  // second call before that frame replaces the first request.
  void loadScene(std::string_view name);
  // Adds the scene beside the loaded ones when the background load ends.
  std::shared_ptr<SceneLoadRequest> loadSceneAdditiveAsync(std::string_view name);

  // Cached content; null when `path` was not loaded.
  Object* cached(std::string_view path) const;
  // The resource path a cached template root or asset came from; null for others.
  const std::string* pathOf(const Object* loaded) const;

  // Unloads every cached template and asset (assets deactivated, newest
  // first). Objects instantiated from templates stay.
  void clear();

  // Objects each background load builds per frame.
  size_t objectsPerFrame = 256;

  // Content errors met by loads that could not throw to a caller (the facades
  // and background loads log them and add them here); the app exits non-zero
  // when any occurred.
  const std::vector<std::string>& errors() const { return errors_; }
  void recordError(const std::string& message);

  // For LoadBatch.
  void store(const std::string& path, std::unique_ptr<Object> loaded);
  void activate(Asset& asset);

 private:
  struct PendingScene {
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
  };

  void startOfFrame();
  void replaceScenes();
  void stepLoads();

  World& world_;
  int hook_ = 0;
  std::unordered_map<std::string, std::unique_ptr<Object>> loaded_;
  std::unordered_map<const Object*, std::string> paths_;
  std::vector<Asset*> activeAssets_;  // in activation order
  std::vector<std::unique_ptr<LoadJob>> jobs_;
  std::unique_ptr<PendingScene> pendingScene_;
  std::vector<std::string> errors_;
};

}  // namespace engine
