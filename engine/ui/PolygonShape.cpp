/*
 * Draws the polygon as an ellipse with only `sides` segments, leaving the mesh work to ShapeMesh.
 */
#include "engine/ui/PolygonShape.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/ShapeMesh.h"

namespace engine {

void PolygonShape::populateMesh(UiMesh& mesh, const Rect& rect) {
  // The start angle is 90 degrees plus the rotation because angle 0 points right, not up.
  ShapeMesh::addEllipse(mesh, rect, sides, 90.0f + rotation, fill, borderWidth, color);
}

namespace {
const TypeRegistration<PolygonShape, Graphic> registration("PolygonShape", [](auto& t) {
  t.field("sides", &PolygonShape::sides)
      .field("rotation", &PolygonShape::rotation)
      .field("fill", &PolygonShape::fill)
      .field("borderWidth", &PolygonShape::borderWidth);
});
}  // namespace

}  // namespace engine
