// The two swaps of the rig's targets for stand-ins.
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/components/SmoothFollowTransform.h"
#include "game/feedback/CameraSwapTargetsWithClones.h"
#include "game/feedback/CameraSwapTargetsWithFollowingClonesSnapToY.h"

namespace vandoly {
namespace {

// The registered base is Behaviour, not CameraTargetCloner, so the inherited waitForEndOfFrame has
// to be listed by each of the two types itself.
const engine::TypeRegistration<CameraSwapTargetsWithClones, engine::Behaviour> clonesType(
    "CameraSwapTargetsWithClones", [](auto& t) {
      t.field("waitForEndOfFrame", &CameraSwapTargetsWithClones::waitForEndOfFrame)
          .field("keepExistingTargets", &CameraSwapTargetsWithClones::keepExistingTargets);
    });
const engine::TypeRegistration<CameraSwapTargetsWithFollowingClonesSnapToY, engine::Behaviour> followingClonesType(
    "CameraSwapTargetsWithFollowingClonesSnapToY",
    [](auto& t) { t.field("waitForEndOfFrame", &CameraSwapTargetsWithFollowingClonesSnapToY::waitForEndOfFrame); });

}  // namespace

std::vector<engine::Ref<engine::SceneObject>> CameraSwapTargetsWithClones::swapped(
    const std::vector<engine::Ref<engine::SceneObject>>& targets) {
  std::vector<engine::Ref<engine::SceneObject>> list;
  for (const auto& target : targets) list.emplace_back(&makeClone(*target));
  // Targets A and B give clone A, clone B, A, B; without the flag the list ends after the clones.
  if (keepExistingTargets) list.insert(list.end(), targets.begin(), targets.end());
  return list;
}

std::vector<engine::Ref<engine::SceneObject>> CameraSwapTargetsWithFollowingClonesSnapToY::swapped(
    const std::vector<engine::Ref<engine::SceneObject>>& targets) {
  std::vector<engine::Ref<engine::SceneObject>> list;
  for (const auto& target : targets) {
    engine::SceneObject& clone = makeClone(*target);
    // The clone stays inactive until its follower is fully set up, so that the enabling at
    // setActive(true) below finds the target, the speed limit and ignoreY in place. Activating it
    // earlier would let moveToTargetOnEnable act before there is a target.
    clone.setActive(false);
    auto* follower = clone.addComponent<SmoothFollowTransform>();
    follower->target = &target->transform();
    follower->moveToTargetOnEnable = true;
    follower->smooth = true;
    follower->maxDistanceMovedPerSecond = kFollowSpeed;
    follower->ignoreY = true;
    clone.setActive(true);
    list.emplace_back(&clone);
  }
  return list;
}

}  // namespace vandoly
