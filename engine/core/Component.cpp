/*
 * Answers for a component through its owning scene object, so the component must be attached
 * before any of these calls.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

bool Component::isActiveAndEnabled() const {
  if (!object_->activeInHierarchy()) return false;
  // Only behaviours have the enabled switch; returning here also keeps the cast below valid.
  if (!isBehaviour()) return true;
  return static_cast<const Behaviour*>(this)->enabled();
}

}  // namespace engine
