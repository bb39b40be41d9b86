#pragma once
// Instantiating a template clones its tree. Registered fields are copied, Refs
// that point inside the tree are moved to the copy, run-time members start at
// their defaults, and an inactive template gives an inactive copy. The copy is
// named after the original + "(Clone)". Callbacks run once the whole copy is
// in place, so a component's onCreate sees its siblings' copied fields.
#include <memory>

#include "engine/core/FieldContext.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The copy, outside any scene; `ctx` maps every source object and component
// to its copy. Used by instantiate and by loaders that build templates.
std::unique_ptr<SceneObject> cloneTree(const SceneObject& original, CloneContext& ctx);

// Under `parent` keeping the original's local placement (or, with
// worldPositionStays, its world placement), or as a root of the active scene.
SceneObject* instantiate(const SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                         Transform* parent = nullptr);

// Clones the component's object and returns the copy's matching component.
template <typename T>
T* instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false) {
  const SceneObject& source = component.object();
  size_t index = 0;
  while (source.components()[index].get() != &component) ++index;
  SceneObject* copy = instantiate(source, parent, worldPositionStays);
  return copy ? dynamic_cast<T*>(copy->components()[index].get()) : nullptr;
}

}  // namespace engine
