#pragma once
// The live, enabled root canvases of a list in hierarchy order (scene, then
// sibling indices from the root): the order the hit test walks them and the
// draw order among canvases of one sorting order.
#include <vector>

namespace engine {

class Canvas;

std::vector<Canvas*> rootCanvasesInHierarchyOrder(const std::vector<Canvas*>& canvases);

}  // namespace engine
