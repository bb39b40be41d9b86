#pragma once
// What test rigs built in code use in place of an animator: a bone maker, and
// a stand-in animation that rewrites chosen bones' local rotations in the
// Animation phase while `animating` is on, the way an animator poses a rig
// every frame.
#include <map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/runtime/World.h"

namespace engine::testing {

// A new bone under `parent`, placed at a world position.
Transform* makeBone(const char* name, Transform* parent, const Vec3& worldPosition);

class StandInAnimation {
 public:
  explicit StandInAnimation(World& world);
  ~StandInAnimation();
  StandInAnimation(const StandInAnimation&) = delete;
  StandInAnimation& operator=(const StandInAnimation&) = delete;

  // Starts the animation at the bones' current local rotations.
  void holdPose(const std::vector<Transform*>& bones);
  void animate(Transform& bone, const Quat& localRotation) { animated[&bone] = localRotation; }

  bool animating = false;
  std::map<Transform*, Quat> animated;

 private:
  World& world_;
  int hook_;
};

}  // namespace engine::testing
