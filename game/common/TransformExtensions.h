#pragma once
// The hierarchy searches of TransformUtils as calls on a transform, and the
// way a component reaches its enclosing Level and the GameManager.
#include <string>
#include <vector>

#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"

namespace vandoly::TransformExtensions {

template <typename T>
T* find(const engine::Transform& t, int childrenDepth = TransformUtils::kDefaultDepth, bool includeInactive = false) {
  return TransformUtils::find<T>(&t, childrenDepth, includeInactive);
}

template <typename T>
T* find(const engine::Transform& t, const std::string& name, int childrenDepth = TransformUtils::kDefaultDepth) {
  return TransformUtils::find<T>(&t, name, childrenDepth);
}

template <typename T>
std::vector<T*> findAll(const engine::Transform& t, int childrenDepth = TransformUtils::kDefaultDepth,
                        bool includeInactive = false) {
  std::vector<T*> out;
  TransformUtils::findAll<T>(t, out, childrenDepth, includeInactive);
  return out;
}

template <typename T>
T* findParent(const engine::Transform& t, bool includeSelf = true) {
  return TransformUtils::findParent<T>(&t, includeSelf);
}

// The Level on the object itself or its nearest ancestor; null outside a level.
inline Level* findLevelParent(const engine::Transform& t) { return TransformUtils::findParent<Level>(&t, true); }

inline bool isParent(const engine::Transform& t, const engine::Transform& possibleParent, bool includeSelf = false) {
  return TransformUtils::isParent(&t, &possibleParent) || (includeSelf && &t == &possibleParent);
}

inline GameManager* getGameManager(const engine::Transform&) { return GameManager::Instance.get(); }

inline void setPositionY(engine::Transform& t, float y) {
  engine::Vec3 p = t.position();
  p.y = y;
  t.setPosition(p);
}

// A new object made at the world origin, switched off when `disabled`, put
// under `t` keeping its world placement, carrying a new T.
template <typename T>
T* AddComponentAsSceneObject(engine::Transform& t, bool disabled = false) {
  engine::SceneObject* o = engine::SceneObject::create("GameObject");
  if (disabled) o->setActive(false);
  o->transform().setParent(&t, true);
  return o->addComponent<T>();
}

}  // namespace vandoly::TransformExtensions
