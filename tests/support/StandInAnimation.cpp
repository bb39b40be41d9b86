/*
 * Keeps a map of bone rotations that a world hook writes back in the Animation phase; the
 * destructor removes the hook because its callback captures this.
 */
#include "tests/support/StandInAnimation.h"

namespace engine::testing {

Transform* makeBone(const char* name, Transform* parent, const Vec3& worldPosition) {
  Transform& t = SceneObject::create(name, parent)->transform();
  t.setPosition(worldPosition);
  return &t;
}

StandInAnimation::StandInAnimation(World& world)
    : world_(world), hook_(world.addHook(FramePhase::Animation, [this] {
        if (!animating) return;
        for (auto& [t, rotation] : animated) t->setLocalRotation(rotation);
      })) {}

StandInAnimation::~StandInAnimation() { world_.removeHook(hook_); }

void StandInAnimation::holdPose(const std::vector<Transform*>& bones) {
  // Overwrites the rotation of a bone already stored, keeps other entries, and leaves animating
  // unchanged.
  for (Transform* t : bones) animated[t] = t->localRotation();
}

}  // namespace engine::testing
