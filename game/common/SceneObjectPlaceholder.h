#pragma once
// A placeholder inside a template that resolves to the real object later:
// consumers holding the placeholder's object use its target instead.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class PlaceholderRefreshListener {
 public:
  virtual ~PlaceholderRefreshListener() = default;
  // The placeholder's target may have changed: read it again.
  virtual void OnPlaceholderRefreshed() = 0;
};

class SceneObjectPlaceholder : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> target;
  // Only grows; a listener is told at once when it registers.
  std::vector<PlaceholderRefreshListener*> listeners;

  template <typename T>
  T* get() const {
    engine::SceneObject* t = target.get();
    return t ? t->getComponent<T>() : nullptr;
  }

  void registerListener(PlaceholderRefreshListener& listener) {
    listeners.push_back(&listener);
    listener.OnPlaceholderRefreshed();
  }
};

}  // namespace vandoly
