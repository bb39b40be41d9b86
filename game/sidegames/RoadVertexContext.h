#pragma once
// What a road profile writes for one path point: its vertex block from
// `offset` and the triangles joining it to the next point from `triOffset`.
#include <vector>

#include "engine/math/Types.h"

namespace vandoly {

struct RoadVertexContext {
  std::vector<engine::Vec3>& verts;
  std::vector<engine::Vec3>& normals;
  std::vector<engine::Vec2>& uvs;
  std::vector<int>& trianglesTop;
  std::vector<int>& trianglesBottom;
  std::vector<int>& trianglesSide;
  int offset = 0;
  int triOffset = 0;
  engine::Vec3 localRight{1.0f, 0.0f, 0.0f};
  engine::Vec3 localUp{0.0f, 1.0f, 0.0f};
  engine::Vec3 pathPointPosition{0.0f};
  // The first vertex of the point the triangles join to; the next block
  // unless the closing segment wraps to the first point.
  int nextOffset = 0;
};

}  // namespace vandoly
