#pragma once
// The cross-section of a curved road: half of its surface from the centre
// line outward (x across, y up), mirrored to the other side, with the
// underside `height` below. A path point takes 4n + 4 vertices for n
// profile points: the left and right tops, the left and right undersides,
// and the four edge vertices again with side normals.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"
#include "game/sidegames/RoadVertexContext.h"

namespace vandoly {

class RoadSurfaceDefinition : public engine::Behaviour {
 public:
  std::vector<engine::Vec2> points;
  // Worked out from `points` before every use.
  std::vector<engine::Vec2> normals;
  std::vector<engine::Vec2> uvs;
  float height = 0.0f;

  int verticesPerPoint() const { return 4 * static_cast<int>(points.size()) + 4; }
  int indicesPerSegment() const { return 3 * (4 * static_cast<int>(points.size()) - 2); }

  void calculateNormals();
  void populateVertices(RoadVertexContext& context);
  // Joins the point at `offset` to the one at `nextOffset`.
  void populateTriangles(RoadVertexContext& context) const;

  engine::Vec3 getRightTopPoint(const std::vector<engine::Vec3>& verts, int offset) const { return lastOfBlock(verts, offset, 0); }
  engine::Vec3 getLeftTopPoint(const std::vector<engine::Vec3>& verts, int offset) const { return lastOfBlock(verts, offset, 1); }
  engine::Vec3 getRightBottomPoint(const std::vector<engine::Vec3>& verts, int offset) const { return lastOfBlock(verts, offset, 2); }
  engine::Vec3 getLeftBottomPoint(const std::vector<engine::Vec3>& verts, int offset) const { return lastOfBlock(verts, offset, 3); }

 private:
  engine::Vec3 lastOfBlock(const std::vector<engine::Vec3>& verts, int offset, int block) const;
};

}  // namespace vandoly
