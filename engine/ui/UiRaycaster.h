#pragma once
// The hit test of the event system (EventSystem.h): which live graphics a
// screen point falls on, top-most first.
//
// One walk down each live root canvas, in hierarchy order, lays the
// elements out as it goes and carries what the parents decide: the world
// matrix, the rectangle, the canvas groups' raycast blocking, the sorting
// canvas. A live Mask whose rectangle misses the point cuts off its whole
// subtree. Inactive subtrees are skipped. So a hit test costs one visit per
// active element, with no search upwards.
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/UiRaycastHit.h"

namespace engine {

class Canvas;

class UiRaycaster {
 public:
  static std::vector<UiRaycastHit> raycastAll(const std::vector<Canvas*>& canvases, Vec2 screenPoint);
};

}  // namespace engine
