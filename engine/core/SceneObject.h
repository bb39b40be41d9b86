#pragma once
// A scene object: a name, tag, layer, its own active switch, a Transform, an
// ordered list of components and ordered children. Objects in a scene get
// lifecycle callbacks; objects outside any scene (loaded templates) never do.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class SceneHost;

class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name = "GameObject");
  ~SceneObject() override;

  // A new active object under `parent` (in the parent's scene), or a root of
  // the active scene when parent is null.
  static SceneObject* create(std::string name, Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Itself and every ancestor active. Kept up to date by every change of a
  // switch or a parent, so reading it costs nothing however deep the tree.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs the activation or deactivation callbacks of the subtree at once.
  void setActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  // Survives a scene replacement (moves to the host's persistent scene).
  void keepAcrossSceneLoads();

  // Components in order; the Transform is always first.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <typename T> T* getComponent() const;
  template <typename T> std::vector<T*> getComponents() const;
  template <typename T> void getComponents(std::vector<T*>& out) const;
  // Depth-first, the object itself first; inactive objects and disabled
  // behaviours are skipped unless includeInactive.
  template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // The object itself first, then each ancestor.
  template <typename T> T* getComponentInParent(bool includeInactive = true) const;

  // Adds a component; live at once when the object is active in a scene.
  template <typename T, typename... Args> T* addComponent(Args&&... args);
  // Takes ownership of a component built elsewhere (the type registry's factory).
  Component* addComponent(std::unique_ptr<Component> component);

  // Takes a free tree (one with no parent and no scene) as the last child and,
  // unless told not to, runs its activation callbacks.
  SceneObject* adopt(std::unique_ptr<SceneObject> child, bool activate = true);

  // Children in sibling order.
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject* parent() const { return parent_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneHost;

  void attachComponent(Component& c);
  // Moved, reparented or switched on or off: tells the watchers of its
  // Transform and its parent's.
  void placementChanged();
  void setParentObject(SceneObject* newParent, int index = -1);
  std::unique_ptr<SceneObject> detach();
  void assignScene(Scene* scene);
  // After a change of activeSelf_ or parent_: updates activeInHierarchy_ here
  // and below, walking only where it changes.
  void refreshActiveInHierarchy();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool everActivated_ = false;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  size_t rootSlot_ = 0;  // where a root sits in its scene's list
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

// ---- templates ----

template <typename T>
T* SceneObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
void SceneObject::getComponents(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <typename T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> out;
  getComponents(out);
  return out;
}

template <typename T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && (includeInactive || c->isActiveAndEnabled())) return t;
  for (auto& child : children_)
    if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  auto walk = [&](auto& self, const SceneObject& o) -> void {
    if (!includeInactive && !o.activeInHierarchy()) return;
    for (auto& c : o.components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && (includeInactive || c->isActiveAndEnabled())) out.push_back(t);
    for (auto& child : o.children_) self(self, *child);
  };
  walk(walk, *this);
  return out;
}

template <typename T>
T* SceneObject::getComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    for (auto& c : o->components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && (includeInactive || c->isActiveAndEnabled())) return t;
  }
  return nullptr;
}

template <typename T, typename... Args>
T* SceneObject::addComponent(Args&&... args) {
  static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  addComponent(std::unique_ptr<Component>(std::move(owned)));
  return raw;
}

template <typename T> T* Component::getComponent() const { return object_->getComponent<T>(); }
template <typename T> std::vector<T*> Component::getComponents() const { return object_->getComponents<T>(); }
template <typename T> T* Component::getComponentInChildren(bool includeInactive) const {
  return object_->getComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::getComponentInParent(bool includeInactive) const {
  return object_->getComponentInParent<T>(includeInactive);
}

}  // namespace engine
