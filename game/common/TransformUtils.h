#pragma once
// The hierarchy searches every subsystem uses to find its collaborators, and
// small geometry, bounds, angle and damping helpers.
//
// Searches are pre-order and depth-first: an object's own component wins over
// its children's, children are visited in sibling order, and depth counts
// levels below the start (0 = the start object only). Only the first component
// of a type on each object is considered; unless inactive ones are asked for,
// that component must be active (see isActive).
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

namespace vandoly {

class IntVec2;

class TransformUtils {
 public:
  static constexpr int kDefaultDepth = 5;

  // ---- searches ----
  template <typename T>
  static T* find(const engine::Transform* start, int childrenDepth = kDefaultDepth, bool includeInactive = false);
  // The first object named `name` that has a T; no activity test.
  template <typename T>
  static T* find(const engine::Transform* start, const std::string& name, int childrenDepth);
  template <typename T>
  static void findAll(const engine::Transform& start, std::vector<T*>& outList, int depth = kDefaultDepth,
                      bool includeInactive = false);
  // At the default depth; without this form a bool would be taken as the depth.
  template <typename T>
  static void findAll(const engine::Transform& start, std::vector<T*>& outList, bool includeInactive) {
    findAll<T>(start, outList, kDefaultDepth, includeInactive);
  }
  template <typename T>
  static void findAllByName(const engine::Transform& start, std::vector<T*>& outList, const std::string& name,
                            int depth = -1);
  template <typename T>
  static void findAllByTag(const engine::Transform& start, std::vector<T*>& outList, const std::string& tag,
                           int depth = -1);
  // Over the active scene's roots: depth 1 examines the roots only.
  template <typename T>
  static T* findInScene(int depth = kDefaultDepth, bool includeInactive = false);
  // At most one match per root, active ones only.
  template <typename T>
  static void findAllInScene(std::vector<T*>& outList, int depth = kDefaultDepth);
  // Nearest T on the object (when includeSelf) or an ancestor; no activity test.
  template <typename T>
  static T* findParent(const engine::Transform* start, bool includeSelf);
  template <typename T>
  static bool hasComponent(const engine::Transform& t) {
    return t.object().getComponent<T>() != nullptr;
  }
  // True when `possibleParent` is a strict ancestor of `t`.
  static bool isParent(const engine::Transform* t, const engine::Transform* possibleParent);
  // Object active in the hierarchy and, for a behaviour, enabled; built-in
  // components count as active whenever their object is.
  static bool isActive(const engine::Component& component);
  static engine::Scene* getGameScene();

  // ---- geometry ----
  static bool Approximately(float a, float b, float threshold);
  static void setLayerRecursively(engine::Transform& t, int layer);
  // A zero box at the transform, grown by the world bounds of the renderers
  // on the object and its active descendants.
  static engine::Bounds getMaxBounds(const engine::Transform& t);
  static std::vector<engine::Vec2> toV2(const std::vector<engine::Vec3>& points);
  static std::vector<engine::Vec2> toV2(const std::vector<IntVec2>& points);
  static std::vector<engine::Vec3> toV3(const std::vector<engine::Vec2>& points);
  static engine::Vec3 toV3(const engine::Vec2& v) { return {v.x, v.y, 0.0f}; }
  static engine::Vec2 toV2(const engine::Vec3& v) { return {v.x, v.y}; }
  static engine::Vec2 leftPerp(const engine::Vec2& v) { return {-v.y, v.x}; }
  static engine::Vec2 rightPerp(const engine::Vec2& v) { return {v.y, -v.x}; }
  // Resamples a polyline into points `stepLength` apart along it; throws
  // std::invalid_argument "stepLength must be > 0".
  static std::vector<engine::Vec2> pathAsSteps(const std::vector<engine::Vec2>& path, float stepLength);
  static engine::Bounds getBounds(const std::vector<engine::Vec2>& points);
  // Union; throws std::invalid_argument for an empty list.
  static engine::Bounds encapsulateBounds(const std::vector<engine::Bounds>& boundsList);
  static void addMargin(engine::Bounds& bounds, float margin);
  static void addMargin(engine::Bounds& bounds, float left, float right, float down, float up);
  static std::vector<float> getEvenDistributionAroundCenter(float itemWidth, float gap, int count);
  static engine::Vec3 RotatePointAroundPivot(const engine::Vec3& point, const engine::Vec3& pivot,
                                             const engine::Vec3& eulerAngles);
  static engine::Vec3 RotatePointAroundPivot(const engine::Vec3& point, const engine::Vec3& pivot,
                                             const engine::Quat& rotation);
  // One frame of damping from zero velocity; nothing is kept between calls.
  static engine::Quat SmoothDampQuaternion(const engine::Quat& current, const engine::Quat& target, float smoothTime);
  static engine::Vec3 SmoothDampEuler(const engine::Vec3& current, const engine::Vec3& target, float smoothTime);
  static engine::Vec3 SmoothDampVector(const engine::Vec3& current, const engine::Vec3& target, float smoothTime);
  static float deltaAngle(float angle1, float angle2);
  // False only for one strictly positive and one strictly negative number.
  static bool sameSign(float num1, float num2);

  // ---- fluent per-axis setter: set(t).x(1).addY(2) ----
  static TransformUtils& set(engine::Transform& t);
  TransformUtils& x(float v);
  TransformUtils& y(float v);
  TransformUtils& z(float v);
  TransformUtils& localX(float v);
  TransformUtils& localY(float v);
  TransformUtils& localZ(float v);
  TransformUtils& addX(float v);
  TransformUtils& addY(float v);
  TransformUtils& addZ(float v);
  TransformUtils& addLocalX(float v);
  TransformUtils& addLocalY(float v);
  TransformUtils& addLocalZ(float v);
  TransformUtils& add(const engine::Vec3& v);
  TransformUtils& localScaleX(float v);
  TransformUtils& localScaleY(float v);
  TransformUtils& localScaleZ(float v);
  TransformUtils& scale(float v);
  TransformUtils& rotY(float v);

  static TransformUtils instance;
  engine::Transform* transform = nullptr;

 private:
  // The first T in pre-order, down to `childrenDepth` levels, that `accepts(component, its object)`.
  template <typename T, typename Accept>
  static T* findFirst(const engine::Transform* start, int childrenDepth, const Accept& accepts);
  // Appends the first T of each object that `matches`; descends until depth is exactly 0.
  template <typename T, typename Match>
  static void findAllMatching(const engine::Transform& start, std::vector<T*>& outList, int depth,
                              const Match& matches);

  TransformUtils& setWorldAxis(int axis, float value, bool add);
  TransformUtils& setLocalAxis(int axis, float value, bool add);
  TransformUtils& setScaleAxis(int axis, float value);
};

// ---- templates ----

template <typename T, typename Accept>
T* TransformUtils::findFirst(const engine::Transform* start, int childrenDepth, const Accept& accepts) {
  if (!start) return nullptr;
  T* own = start->object().getComponent<T>();
  if (own && accepts(*own, start->object())) return own;
  if (childrenDepth <= 0) return nullptr;
  for (auto& child : start->object().children())
    if (T* found = findFirst<T>(&child->transform(), childrenDepth - 1, accepts)) return found;
  return nullptr;
}

template <typename T>
T* TransformUtils::find(const engine::Transform* start, int childrenDepth, bool includeInactive) {
  return findFirst<T>(start, childrenDepth, [includeInactive](const T& c, const engine::SceneObject&) {
    return includeInactive || isActive(c);
  });
}

template <typename T>
T* TransformUtils::find(const engine::Transform* start, const std::string& name, int childrenDepth) {
  return findFirst<T>(start, childrenDepth,
                      [&name](const T&, const engine::SceneObject& o) { return o.name() == name; });
}

template <typename T>
void TransformUtils::findAll(const engine::Transform& start, std::vector<T*>& outList, int depth,
                             bool includeInactive) {
  for (T* c : start.object().getComponents<T>())
    if (includeInactive || isActive(*c)) outList.push_back(c);
  if (depth <= 0) return;
  for (auto& child : start.object().children()) findAll<T>(child->transform(), outList, depth - 1, includeInactive);
}

template <typename T, typename Match>
void TransformUtils::findAllMatching(const engine::Transform& start, std::vector<T*>& outList, int depth,
                                     const Match& matches) {
  if (matches(start.object()))
    if (T* c = start.object().getComponent<T>()) outList.push_back(c);
  if (depth == 0) return;
  for (auto& child : start.object().children()) findAllMatching<T>(child->transform(), outList, depth - 1, matches);
}

template <typename T>
void TransformUtils::findAllByName(const engine::Transform& start, std::vector<T*>& outList, const std::string& name,
                                   int depth) {
  findAllMatching<T>(start, outList, depth, [&name](const engine::SceneObject& o) { return o.name() == name; });
}

template <typename T>
void TransformUtils::findAllByTag(const engine::Transform& start, std::vector<T*>& outList, const std::string& tag,
                                  int depth) {
  findAllMatching<T>(start, outList, depth, [&tag](const engine::SceneObject& o) { return o.tag() == tag; });
}

template <typename T>
T* TransformUtils::findInScene(int depth, bool includeInactive) {
  engine::Scene* scene = getGameScene();
  if (!scene) return nullptr;
  for (engine::SceneObject* root : scene->rootObjects())
    if (T* found = find<T>(&root->transform(), depth - 1, includeInactive)) return found;
  return nullptr;
}

template <typename T>
void TransformUtils::findAllInScene(std::vector<T*>& outList, int depth) {
  engine::Scene* scene = getGameScene();
  if (!scene) return;
  for (engine::SceneObject* root : scene->rootObjects())
    if (T* found = find<T>(&root->transform(), depth - 1, false)) outList.push_back(found);
}

template <typename T>
T* TransformUtils::findParent(const engine::Transform* start, bool includeSelf) {
  if (!start) return nullptr;
  if (includeSelf)
    if (T* own = start->object().getComponent<T>()) return own;
  return findParent<T>(start->parent(), true);
}

}  // namespace vandoly
