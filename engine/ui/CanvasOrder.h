#pragma once
// The live, enabled root canvases of a list in hierarchy order (scene, then
// sibling indices from the root): the order the hit test walks them and the
// draw order among canvases of one sorting order.
#include <vector>

namespace engine {

class Canvas;
class SceneObject;

// Scene, then sibling indices from the root, into `path` (its room is kept):
// comparing two paths compares the objects' hierarchy order.
void hierarchyPath(const SceneObject& object, std::vector<int>& path);

std::vector<Canvas*> rootCanvasesInHierarchyOrder(const std::vector<Canvas*>& canvases);

}  // namespace engine
