/*
 * Runs one background load as a small state machine driven by repeated `step` calls. The first
 * step parses the file or finds the path cached, the following ones build objects within the
 * budget, and the step in which the build completes also reads the fields through a LoadBatch and
 * publishes the result. A ContentError from these stages is recorded in the library and ends the
 * request with its text.
 */
#include "engine/content/LoadJob.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentReader.h"
#include "engine/content/LoadBatch.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Share of the progress bar the parse step takes; the build takes the rest
// but a sliver, which the final step fills.
constexpr float kParseShare = 0.1f;
constexpr float kBuildShare = 0.8f;
}  // namespace

LoadJob::LoadJob(ContentLibrary& library, std::shared_ptr<ResourceRequest> request)
    : library_(library), resource_(std::move(request)) {}

LoadJob::LoadJob(ContentLibrary& library, World& world, std::shared_ptr<SceneLoadRequest> request)
    : library_(library), world_(&world), scene_(std::move(request)) {}

LoadJob::~LoadJob() = default;

// Each constructor sets just one of the two requests, so a missing `resource_` means a scene load.
AsyncLoad& LoadJob::request() const {
  if (resource_) return *resource_;
  return *scene_;
}

bool LoadJob::step(size_t budget) {
  std::string error;
  try {
    if (stage_ == Stage::Parse) {
      if (parse()) {
        request().finish();
        return true;
      }
      stage_ = Stage::Build;
      request().setProgress(kParseShare);
      return false;
    }
    // Without a reader there is nothing to build, and this step goes straight on to finishing.
    if (reader_ && !reader_->build(budget)) {
      // With 50 of 200 objects built the progress is 0.1 + 0.8 * 0.25 = 0.3. A file without
      // objects counts as fully built, which avoids dividing by zero.
      float built = reader_->objectCount() ? float(reader_->builtCount()) / float(reader_->objectCount()) : 1.0f;
      request().setProgress(kParseShare + kBuildShare * built);
      return false;
    }
    if (scene_) finishScene();
    else finishResource();
  } catch (const ContentError& e) {
    // Drops the objects built so far.
    reader_.reset();
    library_.recordError(e.what());
    error = e.what();
  }
  // Outside the try: a callback's own exceptions are not this load's.
  request().finish(error);
  return true;
}

bool LoadJob::parse() {
  if (scene_) {
    std::string path = "scenes/" + scene_->sceneName();
    std::optional<Json> json = ContentFiles::readJson(path);
    std::string file = ContentFiles::fileName(path, ".json");
    if (!json) throw ContentError(ContentErrorPlace{file}, "no such scene \"" + scene_->sceneName() + "\"");
    reader_ = std::make_unique<ContentReader>(path, file, std::move(*json));
    if (reader_->kind() != ContentReader::Kind::Scene)
      throw ContentError(ContentErrorPlace{file}, "not a scene file (a scene is {\"objects\": [...]})");
    return false;
  }
  const std::string& path = resource_->path();
  if (Object* cached = library_.cached(path)) {
    resource_->setAsset(cached);
    return true;
  }
  std::optional<Json> json = ContentFiles::readJson(path);
  if (!json) return false;  // perhaps a file of another kind: the final step decodes it
  std::string file = ContentFiles::fileName(path, ".json");
  reader_ = std::make_unique<ContentReader>(path, file, std::move(*json));
  if (reader_->kind() == ContentReader::Kind::Scene)
    throw ContentError(ContentErrorPlace{file}, "a scene file is not a resource (load it as a scene)");
  return false;
}

void LoadJob::finishResource() {
  const std::string& path = resource_->path();
  LoadBatch batch(library_);
  Object* result = nullptr;
  // Looked up again because frames have passed since `parse`. The objects built here are then left
  // unused, and the batch commits empty.
  if (Object* cached = library_.cached(path)) {
    result = cached;  // a load at once got there first
  } else if (reader_) {
    result = batch.addBuilt(std::move(reader_));
  } else {
    // No .json file was found while parsing, so the batch looks the path up again and tries the
    // registered decoders, all within this step.
    result = batch.require(path);
  }
  batch.commit();
  if (!result) Log::warning("Resource not found: \"" + path + "\"");
  resource_->setAsset(result);
}

void LoadJob::finishScene() {
  LoadBatch batch(library_);
  // Fields are read and the referenced content committed before the world gets a scene, so a
  // broken field throws without leaving a half-filled scene behind.
  batch.readScene(*reader_);
  batch.commit();
  Scene& scene = world_->createScene(scene_->sceneName());
  // Ownership of the roots passes from the reader to the scene, after which the reader can go.
  for (auto& root : reader_->takeRoots()) scene.addRoot(std::move(root));
  reader_.reset();
  scene_->setScene(&scene);
}

}  // namespace engine
