#pragma once
// A component belongs to exactly one scene object. Built-in components (the
// platform's renderers, colliders, animators, cameras) count as active whenever
// their object is active in the hierarchy; behaviours (Behaviour.h) must also
// be enabled.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  SceneObject& object() const { return *object_; }
  // Added to an object yet (a component is built first, then added).
  bool isAttached() const { return object_ != nullptr; }
  Transform& transform() const;
  const std::string& name() const;

  // Behaviours are code components with an enabled switch.
  virtual bool isBehaviour() const { return false; }
  // Object active in the hierarchy and, for a behaviour, enabled.
  bool isActiveAndEnabled() const;

  template <typename T> T* getComponent() const;
  template <typename T> std::vector<T*> getComponents() const;
  template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T> T* getComponentInParent(bool includeInactive = true) const;

  // Lifecycle, called by the object model. onCreate runs once, at the first
  // activation of the object; onActivate and onDeactivate pair up each time the
  // component becomes live or stops being live; onDestroy runs once, for
  // components that were created.
  virtual void onCreate() {}
  virtual void onActivate() {}
  virtual void onDeactivate() {}
  virtual void onDestroy() {}

 private:
  friend class SceneObject;
  friend class SceneHost;
  SceneObject* object_ = nullptr;
  bool created_ = false;
  bool live_ = false;  // onActivate called, onDeactivate not yet
};

}  // namespace engine
