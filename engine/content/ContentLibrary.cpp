/*
 * Serves content by path from a cache shared by synchronous and background loads. A miss in load
 * runs a LoadBatch on the spot, while loadAsync and loadSceneAdditiveAsync queue a LoadJob. The
 * Input hook of the World drives the rest: in each frame it first swaps in a scene that loadScene
 * left pending, then steps the queued jobs. Cached objects are owned by loaded_, and paths_ maps
 * them back to their path, so the two maps are filled and emptied together.
 */
#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Asset.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/content/LoadBatch.h"
#include "engine/content/LoadJob.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

ContentLibrary::ContentLibrary(World& world) : world_(world) {
  hook_ = world.addHook(FramePhase::Input, [this] { startOfFrame(); });
}

ContentLibrary::~ContentLibrary() {
  // The hook captures this, so it is removed before anything it uses is torn down. The jobs go
  // next, as they hold a reference to this library.
  world_.removeHook(hook_);
  jobs_.clear();
  clear();
}

ContentLibrary& ContentLibrary::current() {
  World* world = World::current();
  if (!world) throw std::logic_error("Content is loaded into a World: create one first");
  return world->system<ContentLibrary>();
}

Object* ContentLibrary::load(std::string_view path) {
  std::string key(path);
  if (Object* hit = cached(key)) return hit;
  // An exception from require leaves before commit is reached, so a failed load is never
  // committed. loadScene keeps the same order.
  LoadBatch batch(*this);
  Object* result = batch.require(key);
  batch.commit();
  return result;
}

std::shared_ptr<ResourceRequest> ContentLibrary::loadAsync(std::string_view path) {
  auto request = std::make_shared<ResourceRequest>(std::string(path));
  if (Object* hit = cached(path)) {
    request->setAsset(hit);
    request->finish();
    return request;
  }
  // A path that is already queued gets the request of its job, so two callers asking for the same
  // path wait on one load.
  for (auto& job : jobs_)
    if (job->resourceRequest() && job->resourceRequest()->path() == path) return job->resourceRequest();
  jobs_.push_back(std::make_unique<LoadJob>(*this, request));
  return request;
}

void ContentLibrary::loadScene(std::string_view name) {
  std::string path = "scenes/" + std::string(name);
  std::string file = ContentFiles::fileName(path, ".json");
  // A scene name must be a single segment: "Level01" is looked up, while "a/Level01" or "../x"
  // leaves json empty and ends in the same error as a missing file.
  std::optional<Json> json = ContentFiles::isPlainPath(name) && name.find('/') == std::string_view::npos
                                 ? ContentFiles::readJson(path)
                                 : std::nullopt;
  if (!json) throw ContentError(ContentErrorPlace{file}, "no such scene \"" + std::string(name) + "\"");
  ContentReader reader(path, file, std::move(*json));
  if (reader.kind() != ContentReader::Kind::Scene)
    throw ContentError(ContentErrorPlace{file}, "not a scene file (a scene is {\"objects\": [...]})");
  reader.build();
  LoadBatch batch(*this);
  batch.readScene(reader);
  batch.commit();
  // Set last, after every step that can throw, so a broken scene leaves an earlier pending one in
  // place.
  pendingScene_ = std::make_unique<PendingScene>(PendingScene{std::string(name), reader.takeRoots()});
}

std::shared_ptr<SceneLoadRequest> ContentLibrary::loadSceneAdditiveAsync(std::string_view name) {
  auto request = std::make_shared<SceneLoadRequest>(std::string(name));
  // A bad name is reported through the error list and an already finished request, because callers
  // of the background load expect no exception.
  if (!ContentFiles::isPlainPath(name) || name.find('/') != std::string_view::npos) {
    std::string message = ContentFiles::fileName("scenes/" + std::string(name), ".json") +
                          ": no such scene \"" + std::string(name) + "\"";
    recordError(message);
    request->finish(message);
    return request;
  }
  jobs_.push_back(std::make_unique<LoadJob>(*this, world_, request));
  return request;
}

Object* ContentLibrary::cached(std::string_view path) const {
  auto it = loaded_.find(std::string(path));
  return it == loaded_.end() ? nullptr : it->second.get();
}

const std::string* ContentLibrary::pathOf(const Object* loaded) const {
  auto it = paths_.find(loaded);
  return it == paths_.end() ? nullptr : &it->second;
}

void ContentLibrary::store(const std::string& path, std::unique_ptr<Object> loaded) {
  // The raw pointer is taken as the key before the next line moves the ownership away.
  paths_[loaded.get()] = path;
  loaded_[path] = std::move(loaded);
}

void ContentLibrary::activate(Asset& asset) {
  activeAssets_.push_back(&asset);
  asset.onActivate();
}

void ContentLibrary::clear() {
  std::vector<Asset*> active;
  // The list is emptied before the callbacks run, so an onDeactivate that reaches back into the
  // library doesn't change the vector being walked.
  active.swap(activeAssets_);
  for (auto it = active.rbegin(); it != active.rend(); ++it) (*it)->onDeactivate();
  paths_.clear();
  // Templates may refer to assets and assets to templates; both die together.
  auto loaded = std::move(loaded_);
  // A moved-from map has no guaranteed content, so it is cleared explicitly. Destructors run by
  // the next line then find an empty cache.
  loaded_.clear();
  loaded.clear();
}

void ContentLibrary::recordError(const std::string& message) {
  Log::error(message);
  errors_.push_back(message);
}

void ContentLibrary::startOfFrame() {
  replaceScenes();
  stepLoads();
}

void ContentLibrary::replaceScenes() {
  if (!pendingScene_) return;
  // Taken out of the member first: a loadScene called while scenes are being swapped fills
  // pendingScene_ again and is served next frame.
  std::unique_ptr<PendingScene> next = std::move(pendingScene_);
  Scene* persistent = &world_.persistentScene();
  for (Scene* s : world_.scenes())
    if (s != persistent) world_.unloadScene(*s);
  Scene& scene = world_.createScene(next->name);
  world_.setActiveScene(scene);
  for (auto& root : next->roots) scene.addRoot(std::move(root));
}

void ContentLibrary::stepLoads() {
  if (jobs_.empty()) return;
  // Callbacks may start new loads; those take their first step next frame.
  std::vector<std::unique_ptr<LoadJob>> stepping;
  stepping.swap(jobs_);
  std::vector<std::unique_ptr<LoadJob>> unfinished;
  for (auto& job : stepping)
    if (!job->step(objectsPerFrame)) unfinished.push_back(std::move(job));
  // Loads started by callbacks go behind the unfinished ones, so older loads keep their turn.
  for (auto& job : jobs_) unfinished.push_back(std::move(job));
  jobs_ = std::move(unfinished);
}

}  // namespace engine
