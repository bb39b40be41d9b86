#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, SceneHost& host) : name_(std::move(name)), host_(host) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

SceneObject* Scene::addRoot(std::unique_ptr<SceneObject> root, int index, bool activate) {
  SceneObject* raw = root.get();
  insertRoot(std::move(root), index);
  if (activate && raw->activeSelf()) SceneHost::activateTree(*raw);
  return raw;
}

void Scene::insertRoot(std::unique_ptr<SceneObject> root, int index) {
  root->parent_ = nullptr;
  root->refreshActiveInHierarchy();
  root->assignScene(this);
  if (index < 0 || index > static_cast<int>(roots_.size())) roots_.push_back(std::move(root));
  else roots_.insert(roots_.begin() + index, std::move(root));
}

std::unique_ptr<SceneObject> Scene::takeRoot(SceneObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

int Scene::rootIndex(const SceneObject& root) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == &root) return static_cast<int>(i);
  return -1;
}

void Scene::moveRoot(SceneObject& root, int index) {
  auto owned = takeRoot(root);
  if (!owned) return;
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, std::move(owned));
}

}  // namespace engine
