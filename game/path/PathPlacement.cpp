/*
 * Fixes a transform's placement in one matrix and one rotation at construction; points go through
 * the matrix, while directions use the rotation alone and so are neither moved nor scaled. With no
 * transform both stay identity.
 */
#include "game/path/PathPlacement.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace vandoly {

using engine::Mat4;
using engine::Quat;
using engine::Vec3;

namespace {

// Applied right to left: scale about the local origin, then turn, then move, so the scale does not
// stretch the position.
Mat4 trs(const Vec3& position, const Quat& rotation, float uniformScale) {
  return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(Mat4(1.0f), Vec3(uniformScale));
}

}  // namespace

PathPlacement::PathPlacement(const engine::Transform* transform, PathSpace space) {
  if (!transform) return;
  Vec3 position = transform->position();
  Quat rotation = transform->rotation();
  if (space == PathSpace::xy) {
    rotation = engine::math::fromEuler(0.0f, 0.0f, transform->eulerAngles().z);
    position.z = 0.0f;
  } else if (space == PathSpace::xz) {
    rotation = engine::math::fromEuler(0.0f, transform->eulerAngles().y, 0.0f);
    position.y = 0.0f;
  }
  const Vec3 worldScale = transform->lossyScale();
  const float scale = std::max({worldScale.x, worldScale.y, worldScale.z});
  rotation_ = rotation;

  // The same matrix the transform would have with this world position and
  // rotation and this local scale: under a parent, the parent's matrix
  // still applies on top.
  const engine::Transform* parent = transform->parent();
  if (!parent) {
    matrix_ = trs(position, rotation, scale);
    return;
  }
  // The parent's matrix is applied again below, so its effect is first taken out of position and
  // rotation; otherwise the parent's offset would count twice.
  const Vec3 localPosition = parent->inverseTransformPoint(position);
  const Quat localRotation = engine::math::normalize(engine::math::inverse(parent->rotation()) * rotation);
  matrix_ = parent->localToWorldMatrix() * trs(localPosition, localRotation, scale);
}

Vec3 PathPlacement::point(const Vec3& local) const { return Vec3(matrix_ * engine::Vec4(local, 1.0f)); }

}  // namespace vandoly
