/*
 * Keeps a tree of objects in which each parent owns its children and the scene owns the roots.
 * Structural changes follow one order: links, cached active flag and scene pointer first, then the
 * Transform watchers, and last the SceneHost walks that run lifecycle callbacks. Callbacks
 * therefore see a tree that is already consistent. Those walks are started only for objects that
 * belong to a scene.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneHost.h"

namespace engine {

// The raw transform_ pointer stays valid because components_ owns the Transform through a
// unique_ptr, so growth of the vector moves the pointer and not the object.
SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  components_.push_back(std::move(t));
  attachComponent(*transform_);
}

SceneObject::~SceneObject() {
  // Children go first so that a child never outlives its parent's components.
  children_.clear();
  components_.clear();
}

// With a parent, adopt places the object and no host is needed. Without one, a host must exist,
// and a scene is made when none is active.
SceneObject* SceneObject::create(std::string name, Transform* parent) {
  auto owned = std::make_unique<SceneObject>(std::move(name));
  if (parent) return parent->object().adopt(std::move(owned));
  SceneHost* host = SceneHost::current();
  if (!host) throw std::logic_error("SceneObject::create without a parent needs a running World");
  Scene* scene = host->activeScene();
  if (!scene) scene = &host->createScene("Untitled");
  return scene->addRoot(std::move(owned));
}

SceneObject* SceneObject::adopt(std::unique_ptr<SceneObject> child, bool activate) {
  SceneObject* raw = child.get();
  raw->parent_ = this;
  // Needs parent_ set first, since the cached flag is computed from the parent's.
  raw->refreshActiveInHierarchy();
  children_.push_back(std::move(child));
  raw->assignScene(scene_);
  raw->placementChanged();
  if (activate && scene_ && raw->activeInHierarchy()) SceneHost::activateTree(*raw);
  return raw;
}

void SceneObject::refreshActiveInHierarchy() {
  auto computed = [](const SceneObject& o) { return o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_); };
  if (computed(*this) == activeInHierarchy_) return;
  // A subtree whose top keeps its value keeps all of its values.
  std::vector<SceneObject*> changed{this};
  // Each object on the stack is known to hold the wrong value, so flipping it corrects it.
  // Children are tested after their parent has flipped. If a parent goes off and a child was
  // already off by its own switch, that child is not pushed and its subtree is not visited.
  while (!changed.empty()) {
    SceneObject* o = changed.back();
    changed.pop_back();
    o->activeInHierarchy_ = !o->activeInHierarchy_;
    for (auto& child : o->children_)
      if (computed(*child) != child->activeInHierarchy_) changed.push_back(child.get());
  }
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  refreshActiveInHierarchy();
  placementChanged();
  // Under an inactive parent only the object's own switch changes, so there is nothing to activate
  // or deactivate.
  if (!scene_ || !parentActive) return;
  if (active) SceneHost::activateTree(*this);
  else SceneHost::deactivateTree(*this);
}

void SceneObject::keepAcrossSceneLoads() {
  if (!scene_) return;
  // takeRoot works on roots, so a child first becomes a root of its scene, keeping its world
  // placement.
  if (parent_) transform_->setParent(nullptr, true);
  Scene& persistent = scene_->host().persistentScene();
  if (scene_ == &persistent) return;
  persistent.insertRoot(scene_->takeRoot(*this), -1);
}

Component* SceneObject::addComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  components_.push_back(std::move(component));
  attachComponent(*raw);
  if (scene_ && activeInHierarchy()) SceneHost::activateComponent(*raw);
  return raw;
}

void SceneObject::attachComponent(Component& c) { c.object_ = this; }

void SceneObject::placementChanged() {
  // The new parent hears it too: its layout caches cover its children.
  transform_->placementChanged();
  if (parent_) parent_->transform_->placementChanged();
}

void SceneObject::assignScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->assignScene(scene);
}

// Hands ownership to the caller. A child keeps its scene_ pointer, which setParentObject uses to
// put it back as a root of the same scene.
std::unique_ptr<SceneObject> SceneObject::detach() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    // Ownership moves out before the erase; erasing a filled slot would destroy this object.
    auto owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    refreshActiveInHierarchy();
    return owned;
  }
  if (scene_) return scene_->takeRoot(*this);
  throw std::logic_error("SceneObject::detach: " + name_ + " is owned by no parent and no scene");
}

void SceneObject::setParentObject(SceneObject* newParent, int index) {
  if (newParent == parent_) return;
  // Walks up from the new parent. Meeting this object there would mean a ring of objects owning
  // each other.
  for (SceneObject* p = newParent; p; p = p->parent_)
    if (p == this) throw std::logic_error("SceneObject::setParent: " + name_ + " cannot become its own descendant");
  // Read before detach, which may change the active flag. Comparing before and after means a move
  // between two active parents runs no lifecycle callbacks.
  bool wasLive = scene_ && activeInHierarchy();
  std::unique_ptr<SceneObject> owned = detach();
  if (newParent) {
    parent_ = newParent;
    refreshActiveInHierarchy();
    auto& siblings = newParent->children_;
    // With 3 siblings, an index of -1 or 4 appends, and 1 inserts before the second.
    if (index < 0 || index > static_cast<int>(siblings.size())) siblings.push_back(std::move(owned));
    else siblings.insert(siblings.begin() + index, std::move(owned));
    assignScene(newParent->scene_);
  } else {
    Scene* target = scene_;
    if (!target && SceneHost::current()) target = SceneHost::current()->activeScene();
    if (!target) throw std::logic_error("SceneObject::setParent: no scene to hold root " + name_);
    target->insertRoot(std::move(owned), index);
  }
  placementChanged();
  bool isLive = scene_ && activeInHierarchy();
  if (wasLive && !isLive) SceneHost::deactivateTree(*this);
  else if (!wasLive && isLive) SceneHost::activateTree(*this);
}

}  // namespace engine
