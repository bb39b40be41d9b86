/*
 * Keeps a scene's roots in a vector in which removal can leave a null slot, counted by holes_.
 * Each root stores its slot, so it is found without a search. Work that depends on an index closes
 * the holes first, because only then does a slot equal a position.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, SceneHost& host) : name_(std::move(name)), host_(host) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size() - holes_);
  for (auto& r : roots_)
    if (r) out.push_back(r.get());
  return out;
}

SceneObject* Scene::addRoot(std::unique_ptr<SceneObject> root, int index, bool activate) {
  SceneObject* raw = root.get();
  insertRoot(std::move(root), index);
  // Activation comes after insertion, so callbacks already find the root in its scene.
  if (activate && raw->activeSelf()) SceneHost::activateTree(*raw);
  return raw;
}

void Scene::insertRoot(std::unique_ptr<SceneObject> root, int index) {
  root->parent_ = nullptr;
  root->refreshActiveInHierarchy();
  root->assignScene(this);
  if (index < 0 || index >= rootCount()) {
    // The slot is the vector's size, not rootCount(), because holes may remain when appending.
    root->rootSlot_ = roots_.size();
    roots_.push_back(std::move(root));
    return;
  }
  compact();
  roots_.insert(roots_.begin() + index, std::move(root));
  renumber(static_cast<size_t>(index));
}

std::unique_ptr<SceneObject> Scene::takeRoot(SceneObject& root) {
  const size_t slot = root.rootSlot_;
  if (slot >= roots_.size() || roots_[slot].get() != &root) return nullptr;
  auto owned = std::move(roots_[slot]);
  if (slot + 1 == roots_.size()) roots_.pop_back();
  else ++holes_;
  // With 40 slots the 21st hole triggers this, as 42 > 40.
  if (holes_ > 16 && holes_ * 2 > roots_.size()) compact();
  return owned;
}

void Scene::compact() const {
  if (holes_ == 0) return;
  std::erase(roots_, nullptr);
  holes_ = 0;
  renumber(0);
}

void Scene::renumber(size_t from) const {
  for (size_t i = from; i < roots_.size(); ++i) roots_[i]->rootSlot_ = i;
}

int Scene::rootIndex(const SceneObject& root) const {
  compact();
  const size_t slot = root.rootSlot_;
  return slot < roots_.size() && roots_[slot].get() == &root ? static_cast<int>(slot) : -1;
}

void Scene::moveRoot(SceneObject& root, int index) {
  auto owned = takeRoot(root);
  if (!owned) return;
  compact();
  // The index counts positions after removal: moving A in [A, B, C] to 2 gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, std::move(owned));
  renumber(static_cast<size_t>(index));
}

}  // namespace engine
