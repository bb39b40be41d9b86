#pragma once
// Holds one transform on another: `to` takes `from`'s world position (plus
// the offset measured when this component started, with
// maintainOriginalOffset), world rotation and local scale, each by its
// switch. updateType picks when: Normal every frame, Late after animation,
// Fixed and Manual only when tick() is called (not even in the physics
// step). The side game moves `from` and switches the component on and off;
// the camera follower derives from it and only picks `from` and `to`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenSettings.h"

namespace vandoly {

class SyncTransforms : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  bool position = true;
  bool rotation = true;
  bool scale = true;
  bool maintainOriginalOffset = false;
  engine::UpdateType updateType = engine::UpdateType::Normal;
  engine::Vec3 originalPositionOffset{0.0f};  // to − from in world space, taken at start

  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;
  // One copy, whatever updateType says.
  void tick() { sync(); }
  void sync();
};

}  // namespace vandoly
