#pragma once
// One background load, stepped once per frame by the ContentLibrary:
// read and parse the file, build its objects a budget at a time, then read
// every field and hand the result over, all in the last step.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/content/ResourceRequest.h"
#include "engine/content/SceneLoadRequest.h"

namespace engine {

class ContentLibrary;
class ContentReader;
class World;

class LoadJob {
 public:
  LoadJob(ContentLibrary& library, std::shared_ptr<ResourceRequest> request);
  LoadJob(ContentLibrary& library, World& world, std::shared_ptr<SceneLoadRequest> request);
  ~LoadJob();

  // One frame's work; true when the load has ended (its callbacks have run).
  bool step(size_t budget);

  const std::shared_ptr<ResourceRequest>& resourceRequest() const { return resource_; }

 private:
  enum class Stage { Parse, Build };

  // True when the load is over already (the path was cached).
  bool parse();
  void finishResource();
  void finishScene();
  AsyncLoad& request() const;

  ContentLibrary& library_;
  World* world_ = nullptr;
  std::shared_ptr<ResourceRequest> resource_;
  std::shared_ptr<SceneLoadRequest> scene_;
  std::unique_ptr<ContentReader> reader_;
  Stage stage_ = Stage::Parse;
};

}  // namespace engine
