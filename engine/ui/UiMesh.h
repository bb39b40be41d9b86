#pragma once
// The geometry a canvas graphic would draw, in its RectTransform's local
// space (canvas units). Headless nothing draws it; it is what mesh effects
// change and what tests read.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

struct UiVertex {
  Vec3 position{0.0f};
  Color color;
  Vec2 uv{0.0f};
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<int> indices;  // triangles, three per face

  void clear() {
    vertices.clear();
    indices.clear();
  }
  // Four vertices in the order lower-left, upper-left, upper-right,
  // lower-right, and the two triangles (0, 1, 2), (2, 3, 0).
  void addQuad(Vec2 min, Vec2 max, const Color& color, Vec2 uvMin = Vec2(0.0f), Vec2 uvMax = Vec2(1.0f));
};

}  // namespace engine
