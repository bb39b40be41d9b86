/*
 * Reads a transform's placement by collecting the parent chain into a fixed 64-entry array and
 * composing the local values from the top down. Both readers share the same step, and they differ
 * in where the chain stops and what scale it starts from.
 */
#include "engine/physics/detail/WorldPose.h"

#include <array>

#include "engine/core/Transform.h"

namespace engine::detail {

bool WorldPose::finite() const { return detail::finite(position) && detail::finite(scale) && detail::finite(rotation); }

WorldPose worldPoseOf(const Transform& transform) {
  // Compose from the root down, as Transform::transformPoint does.
  std::array<const Transform*, 64> chain;
  size_t depth = 0;
  const Transform* t = &transform;
  for (; t && depth < chain.size(); t = t->parent()) chain[depth++] = t;
  WorldPose pose;
  if (t) {  // deeper than any real scene; take the slower exact reads
    pose.position = transform.position();
    pose.rotation = transform.rotation();
    pose.scale = transform.lossyScale();
    return pose;
  }
  const Transform* root = chain[depth - 1];
  pose.position = root->localPosition();
  pose.rotation = root->localRotation();
  pose.scale = root->localScale();
  // Entry depth - 1 is already in pose, so i starts at depth - 2; a transform without a parent
  // skips the loop.
  for (size_t i = depth - 1; i-- > 0;) {
    const Transform* child = chain[i];
    // Position goes first because it needs the parent's rotation and scale, which the next two
    // lines overwrite. With an unrotated parent at x = 1 and scale 2, a child at local x = 3 lands
    // at 1 + 2 * 3 = 7.
    pose.position += pose.rotation * (pose.scale * child->localPosition());
    pose.rotation = pose.rotation * child->localRotation();
    pose.scale *= child->localScale();
  }
  return pose;
}

WorldPose poseInAncestor(const Transform& transform, const Transform& root, const Vec3& rootScale) {
  std::array<const Transform*, 64> chain;
  size_t depth = 0;
  const Transform* t = &transform;
  for (; t && t != &root && depth < chain.size(); t = t->parent()) chain[depth++] = t;
  WorldPose pose;
  // Reached when the walk ran out of parents or filled the array before meeting root. When
  // transform is root itself, depth is 0 and the result is the identity placement with rootScale.
  if (t != &root) {
    const WorldPose rootPose = worldPoseOf(root);
    const WorldPose world = worldPoseOf(transform);
    const Quat toRoot = glm::inverse(rootPose.rotation);
    return WorldPose{toRoot * (world.position - rootPose.position), toRoot * world.rotation, world.scale};
  }
  pose.scale = rootScale;
  for (size_t i = depth; i-- > 0;) {
    const Transform* child = chain[i];
    pose.position += pose.rotation * (pose.scale * child->localPosition());
    pose.rotation = pose.rotation * child->localRotation();
    pose.scale *= child->localScale();
  }
  return pose;
}

}  // namespace engine::detail
