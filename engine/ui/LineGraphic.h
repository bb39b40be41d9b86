#pragma once
// A polyline on the canvas: points in the RectTransform's local space
// (canvas units), or with `relativeSize` as fractions of its rectangle from
// its lower-left corner. Each segment is a band `lineThickness` wide. Code
// that changes `points` calls setAllDirty() to have it redrawn.
//
// Unlike other graphics it does not take pointer hits by default: a line
// drawn across the screen should not swallow taps.
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class LineGraphic : public Graphic {
 public:
  std::vector<Vec2> points;
  float lineThickness = 2.0f;
  bool relativeSize = false;

  LineGraphic() { raycastTarget = false; }

  void setPoints(std::vector<Vec2> newPoints);

 protected:
  void populateMesh(UiMesh& mesh, const Rect& rect) override;
};

}  // namespace engine
