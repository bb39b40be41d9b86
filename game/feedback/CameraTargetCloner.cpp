#include "game/feedback/CameraTargetCloner.h"

#include "engine/core/Transform.h"
#include "game/common/TransformExtensions.h"
#include "game/feedback/MainCameraRig.h"
#include "game/flow/Level.h"

namespace vandoly {

void CameraTargetCloner::onActivate() {
  if (waitForEndOfFrame)
    startRoutine(doSwapAtEndOfFrame());
  else
    swap();
}

engine::Routine CameraTargetCloner::doSwapAtEndOfFrame() {
  co_await engine::endOfFrame();
  swap();
}

void CameraTargetCloner::swap() {
  // The rig and its targets are read when the swap runs, so a delayed swap also sees targets set
  // earlier in that frame.
  if (CameraMultiTarget* rig = MainCameraRig::find()) rig->SetTargets(swapped(rig->GetTargets()));
}

engine::SceneObject& CameraTargetCloner::makeClone(const engine::SceneObject& target) {
  Level* level = TransformExtensions::findLevelParent(transform());
  engine::SceneObject& clone =
      *engine::SceneObject::create(target.name() + " (Camera Clone)", level ? &level->transform() : nullptr);
  clone.transform().setPosition(target.transform().position());
  return clone;
}

}  // namespace vandoly
