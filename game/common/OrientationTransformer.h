#pragma once
// Maps positions, rotations, tangents and normals given in a straight frame
// (x across the path, z along it) onto a path or surface.
#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace vandoly {

class OrientationTransformer : public engine::Behaviour {
 public:
  virtual engine::Vec3 transformPosition(const engine::Vec3& position) = 0;
  virtual engine::Vec3 getTangent(const engine::Vec3& position) = 0;
  virtual engine::Vec3 getNormal(const engine::Vec3& position) = 0;
  virtual engine::Quat transformRotation(const engine::Vec3& position, const engine::Quat& rotation) = 0;
  virtual float getDistance(const engine::Vec3& position) = 0;
  virtual engine::Vec3 getNormalAtDistance(float distance) = 0;
  virtual engine::Vec3 getTangentAtDistance(float distance) = 0;
  virtual engine::Vec3 getPositionAtDistance(float distance) = 0;
  // Close enough to the path to be mapped by this transformer.
  virtual bool isWithinAffinity(const engine::Vec3& position) = 0;
};

// The straight frame itself.
class IdentitiyOrientationTransformer : public OrientationTransformer {
 public:
  engine::Vec3 forward = engine::kForward;
  engine::Vec3 right = engine::kRight;

  engine::Vec3 transformPosition(const engine::Vec3& position) override { return position; }
  engine::Vec3 getTangent(const engine::Vec3&) override { return forward; }
  engine::Vec3 getNormal(const engine::Vec3&) override { return right; }
  engine::Quat transformRotation(const engine::Vec3&, const engine::Quat& rotation) override { return rotation; }
  float getDistance(const engine::Vec3& position) override { return position.z; }
  engine::Vec3 getNormalAtDistance(float) override { return right; }
  engine::Vec3 getTangentAtDistance(float) override { return forward; }
  engine::Vec3 getPositionAtDistance(float distance) override { return {0.0f, 0.0f, distance}; }
  bool isWithinAffinity(const engine::Vec3& position) override;
};

}  // namespace vandoly
