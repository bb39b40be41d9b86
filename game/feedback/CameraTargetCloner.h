#pragma once
// The common part of the two swaps that put stand-ins in place of the rig's
// targets: the moment (on activation, or at the end of the activation frame
// with waitForEndOfFrame) and the making of one stand-in, an empty object at
// a target's world position under the enclosing level (at the scene's root
// outside a level), which dies with the level.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class CameraMultiTarget;

class CameraTargetCloner : public engine::Behaviour {
 public:
  bool waitForEndOfFrame = false;

  void onActivate() override;

 protected:
  // The new target list given the rig's current one.
  virtual std::vector<engine::Ref<engine::SceneObject>> swapped(
      const std::vector<engine::Ref<engine::SceneObject>>& targets) = 0;
  engine::SceneObject& makeClone(const engine::SceneObject& target);

 private:
  void swap();
  engine::Routine doSwapAtEndOfFrame();
};

}  // namespace vandoly
