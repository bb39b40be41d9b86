#pragma once
// A regular polygon (an arrow head, a triangle, a hexagon...) inscribed in
// its rectangle: `sides` corners, the first one straight up, turned by
// `rotation` degrees counter-clockwise; filled, or a border when fill is off.
#include "engine/ui/Graphic.h"

namespace engine {

class PolygonShape : public Graphic {
 public:
  int sides = 3;  // at least 3
  float rotation = 0.0f;
  bool fill = true;
  float borderWidth = 0.0f;

 protected:
  void populateMesh(UiMesh& mesh, const Rect& rect) override;
};

}  // namespace engine
