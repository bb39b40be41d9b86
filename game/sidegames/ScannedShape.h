#pragma once
// A connected run of same-coloured cells of a layout texture, in fill order,
// and the platform built for it.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "game/common/IntVec2.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class ScannedShape {
 public:
  ScannedShape(std::vector<IntVec2> points, const engine::Color& color);

  std::vector<IntVec2> points;
  engine::Color color;
  // Texture space; each cell counts as a unit square centred on it, so a
  // one-cell shape has size (1, 1, 1).
  engine::Bounds bounds;
  engine::SceneObject* generatedSceneObject = nullptr;

  // The cells' box without the growth.
  static engine::Bounds cellBounds(const std::vector<IntVec2>& points);
};

}  // namespace vandoly
