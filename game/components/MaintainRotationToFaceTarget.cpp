/*
 * Turns one object toward another from either the frame update or an end-of-frame routine, both
 * through tick().
 */
#include "game/components/MaintainRotationToFaceTarget.h"

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/common/TransformUtils.h"

namespace vandoly {

using UpdateType = CameraMultiTarget::UpdateType;

void MaintainRotationToFaceTarget::onActivate() {
  // The routine exists only if EndOfFrame is set by now; switching to it later needs a new
  // activation.
  if (updateType == UpdateType::EndOfFrame) startRoutine(doTickAtEndOfFrames());
}

void MaintainRotationToFaceTarget::onUpdate() {
  if (updateType == UpdateType::EveryFrame) tick();
}

engine::Routine MaintainRotationToFaceTarget::doTickAtEndOfFrames() {
  while (enabled()) {
    co_await engine::endOfFrame();
    // The component may have been switched off during the wait, so it is tested again before
    // turning anything.
    if (!enabled()) break;
    if (updateType == UpdateType::EndOfFrame) tick();
  }
}

void MaintainRotationToFaceTarget::tick() {
  if (!rotatedObject || !target) return;
  const engine::Quat goal =
      engine::math::lookRotation(engine::math::normalized(target->position() - rotatedObject->position()));
  rotatedObject->setRotation(smoothing != 0.0f
                                 ? TransformUtils::SmoothDampQuaternion(rotatedObject->rotation(), goal, smoothing)
                                 : goal);
}

}  // namespace vandoly
