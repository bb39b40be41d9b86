#pragma once
// Bends flat layouts along a path holder's path: layout z is the distance
// along the path, x and y are offsets from it. Before the path's start
// (negative z) positions hang off its first point, unturned. With a
// normalOffset the whole path is moved sideways along its normals first.
#include <memory>

#include "engine/core/Ref.h"
#include "game/common/OrientationTransformer.h"
#include "game/path/BezierPath.h"
#include "game/path/Bendwire.h"
#include "game/path/VertexPath.h"

namespace vandoly {

class PathOrientationTransformer : public OrientationTransformer {
 public:
  engine::Ref<Bendwire> bendwire;
  float normalOffset = 0.0f;

  // Drops the cached path, so the next query reads the holder's again.
  void reset();
  const VertexPath& getPath();

  engine::Vec3 transformPosition(const engine::Vec3& position) override;
  engine::Vec3 getTangent(const engine::Vec3& position) override;
  engine::Vec3 getNormal(const engine::Vec3& position) override;
  engine::Quat transformRotation(const engine::Vec3& position, const engine::Quat& rotation) override;
  float getDistance(const engine::Vec3& position) override;
  engine::Vec3 getNormalAtDistance(float distance) override;
  engine::Vec3 getTangentAtDistance(float distance) override;
  engine::Vec3 getPositionAtDistance(float distance) override;
  // Within 2 units of the path across it; height is ignored.
  bool isWithinAffinity(const engine::Vec3& position) override;

 private:
  const VertexPath* path_ = nullptr;
  std::unique_ptr<BezierPath> offsetBezier_;
  std::unique_ptr<VertexPath> offsetPath_;
};

}  // namespace vandoly
