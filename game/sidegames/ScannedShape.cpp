/*
 * Builds a shape's box from its cells.
 */
#include "game/sidegames/ScannedShape.h"

#include <utility>

#include "game/common/TransformUtils.h"

namespace vandoly {

// The box reads the member `points`, which must stay declared before `bounds` to be filled by
// then.
ScannedShape::ScannedShape(std::vector<IntVec2> cells, const engine::Color& shapeColor)
    : points(std::move(cells)), color(shapeColor), bounds(cellBounds(points)) {
  bounds.expand(1.0f);
}

engine::Bounds ScannedShape::cellBounds(const std::vector<IntVec2>& points) {
  return TransformUtils::getBounds(TransformUtils::toV2(points));
}

}  // namespace vandoly
