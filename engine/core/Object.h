#pragma once
// Base of everything a Ref<T> can point at: scene objects, components and
// shared content assets. The lifetime token dies with the object, which is how
// every Ref learns that its target is gone.
#include <memory>

namespace engine {

class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Marked for destruction at the end of the frame; still usable until then.
  bool isPendingDestroy() const { return pendingDestroy_; }

  std::weak_ptr<const void> lifetime() const { return lifetime_; }

 private:
  friend class SceneHost;
  friend void markPendingDestroy(Object&);
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  bool pendingDestroy_ = false;
};

inline void markPendingDestroy(Object& o) { o.pendingDestroy_ = true; }

}  // namespace engine
