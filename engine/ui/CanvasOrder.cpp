#include "engine/ui/CanvasOrder.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void hierarchyPath(const SceneObject& object, std::vector<int>& path) {
  path.clear();
  for (const SceneObject* o = &object; o; o = o->parent()) path.push_back(o->transform().siblingIndex());
  if (SceneHost* host = SceneHost::current()) path.push_back(host->sceneOrder(*object.scene()));
  std::reverse(path.begin(), path.end());
}

std::vector<Canvas*> rootCanvasesInHierarchyOrder(const std::vector<Canvas*>& canvases) {
  std::vector<std::pair<std::vector<int>, Canvas*>> roots;
  for (Canvas* canvas : canvases)
    if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
      hierarchyPath(canvas->object(), roots.emplace_back(std::vector<int>{}, canvas).first);
  std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (auto& root : roots) out.push_back(root.second);
  return out;
}

}  // namespace engine
