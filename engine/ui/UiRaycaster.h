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
//
// On a screen canvas the walk also skips every element whose reach
// (RectTransform::Reach: where it and everything below it can be hit) misses
// the point, and rebuilds the reaches it finds invalid on its way back up; a
// skipped element's layout is already up to date, since any change of it
// would have invalidated its reach. So an unchanged canvas costs about one
// visit per element on the way to the point. A raycaster keeps its working
// lists: once they have grown, a hit test allocates nothing.
#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/UiRaycastHit.h"

namespace engine {

class Canvas;

class UiRaycaster {
 public:
  UiRaycaster();
  ~UiRaycaster();
  UiRaycaster(const UiRaycaster&) = delete;
  UiRaycaster& operator=(const UiRaycaster&) = delete;

  // Every hit, top-most first.
  std::vector<UiRaycastHit> raycastAll(const std::vector<Canvas*>& canvases, Vec2 screenPoint);
  // The top-most hit, or an invalid one.
  UiRaycastHit raycast(const std::vector<Canvas*>& canvases, Vec2 screenPoint);

 private:
  struct Buffers;
  // Fills the buffers' candidates in draw order.
  void collect(const std::vector<Canvas*>& canvases, Vec2 screenPoint);

  std::unique_ptr<Buffers> buffers_;
};

}  // namespace engine
