#pragma once
// Position, rotation and scale of a scene object relative to its parent, and
// the conversions between its space and the world. Always the first component
// of its object. The hierarchy itself (parent, ordered children) lives on the
// SceneObject; the Transform forwards to it.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

enum class Space { World, Self };

// Hears that a transform's local placement (position, rotation, scale), its
// parent or its object's active switch changed: what caches a layout keeps
// beside the Transform (the canvas element's RectTransform).
class PlacementWatcher {
 public:
  virtual void placementChanged() = 0;

 protected:
  ~PlacementWatcher() = default;
};

class Transform final : public Component {
 public:
  // Local placement, relative to the parent.
  const Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    placementChanged();
  }
  const Quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q);
  const Vec3& localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) {
    localScale_ = s;
    placementChanged();
  }
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(const Vec3& degrees);

  // World placement; each read walks the parent chain.
  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const;
  void setEulerAngles(const Vec3& degrees);
  void setPositionAndRotation(const Vec3& p, const Quat& q);
  // World scale ignoring skew from rotated, non-uniformly scaled parents.
  Vec3 lossyScale() const;

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  void setForward(const Vec3& forward);

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;

  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  // Directions turn only; vectors also scale.
  Vec3 transformDirection(const Vec3& local) const;
  Vec3 inverseTransformDirection(const Vec3& world) const;
  Vec3 transformVector(const Vec3& local) const;
  Vec3 inverseTransformVector(const Vec3& world) const;

  void translate(const Vec3& v, Space space = Space::Self);
  void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void lookAt(const Vec3& worldTarget, const Vec3& worldUp = kUp);
  void lookAt(const Transform& target, const Vec3& worldUp = kUp);

  // Hierarchy, forwarded to the object.
  Transform* parent() const;
  // Keeps the world placement when `worldPositionStays`, else the local one.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* child(int index) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling();
  void setAsLastSibling();
  Transform* root();
  // Levels above this transform: 0 for a root.
  int depth() const;
  bool isChildOf(const Transform& possibleParent) const;
  // Direct child by name, or a path of names "a/b/c".
  Transform* find(std::string_view path) const;

  // One watcher at a time, a component of this object (null for none); it
  // is told of changes only while it lives.
  void setWatcher(PlacementWatcher* watcher, const Object* lifetimeOf);
  // Tells the watcher; the object model calls it for reparenting and
  // activation, the setters for every change of the local placement.
  void placementChanged() {
    if (watcher_) tellWatcher();
  }

 private:
  void tellWatcher();

  PlacementWatcher* watcher_ = nullptr;
  std::weak_ptr<const void> watcherLifetime_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = identityRotation();
  Vec3 localScale_{1.0f};
};

}  // namespace engine
