#pragma once
// Searches over every loaded scene of the current host.
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Every T in the loaded scenes, scene by scene, depth-first in root order.
template <typename T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  SceneHost* host = SceneHost::current();
  if (!host) return out;
  for (Scene* scene : host->scenes())
    for (SceneObject* root : scene->rootObjects()) {
      auto found = root->getComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
  return out;
}

template <typename T>
T* findObjectOfType(bool includeInactive = false) {
  SceneHost* host = SceneHost::current();
  if (!host) return nullptr;
  for (Scene* scene : host->scenes())
    for (SceneObject* root : scene->rootObjects())
      if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

// The active scene's root objects in root order; empty without a scene.
inline std::vector<SceneObject*> activeSceneRoots() {
  SceneHost* host = SceneHost::current();
  if (!host || !host->activeScene()) return {};
  return host->activeScene()->rootObjects();
}

}  // namespace engine
