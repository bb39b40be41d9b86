#pragma once
// Holds the camera still on where its targets are now: each target is
// replaced by an empty stand-in at its current position, followed by the
// targets themselves with keepExistingTargets (so the framing keeps the
// spot and the figures both). A rig with no targets keeps none.
#include "game/feedback/CameraTargetCloner.h"

namespace vandoly {

class CameraSwapTargetsWithClones : public CameraTargetCloner {
 public:
  bool keepExistingTargets = false;

 protected:
  std::vector<engine::Ref<engine::SceneObject>> swapped(
      const std::vector<engine::Ref<engine::SceneObject>>& targets) override;
};

}  // namespace vandoly
