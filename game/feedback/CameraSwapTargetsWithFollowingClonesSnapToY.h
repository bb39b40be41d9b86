#pragma once
// Lets the camera follow its targets calmly on the ground plane: each target
// is replaced by a stand-in that follows it at most 5 units a second, never
// changing height, so the framing keeps the targets' height at the moment of
// the swap.
#include "game/feedback/CameraTargetCloner.h"

namespace vandoly {

class CameraSwapTargetsWithFollowingClonesSnapToY : public CameraTargetCloner {
 public:
  static constexpr float kFollowSpeed = 5.0f;  // units per second

 protected:
  std::vector<engine::Ref<engine::SceneObject>> swapped(
      const std::vector<engine::Ref<engine::SceneObject>>& targets) override;
};

}  // namespace vandoly
