/*
 * Sorts root canvases by giving each a path of indices from its scene down to its object and
 * comparing the paths.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Indices are collected from the object upwards, the scene last, then reversed so the outermost
// compares first. The fourth child of the first root in the second scene gives {1, 0, 3}.
std::vector<int> hierarchyPath(const SceneObject& object) {
  std::vector<int> path;
  for (const SceneObject* o = &object; o; o = o->parent()) path.push_back(o->transform().siblingIndex());
  if (SceneHost* host = SceneHost::current()) {
    const auto scenes = host->scenes();
    path.push_back(static_cast<int>(std::find(scenes.begin(), scenes.end(), object.scene()) - scenes.begin()));
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

std::vector<Canvas*> rootCanvasesInHierarchyOrder(const std::vector<Canvas*>& canvases) {
  std::vector<std::pair<std::vector<int>, Canvas*>> roots;
  for (Canvas* canvas : canvases)
    if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
      roots.emplace_back(hierarchyPath(canvas->object()), canvas);
  // Vectors compare lexicographically, so {0, 2} comes before {0, 2, 1}, and that before {0, 3}.
  std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (auto& root : roots) out.push_back(root.second);
  return out;
}

}  // namespace engine
