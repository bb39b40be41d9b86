/*
 * Starts a relative world-space move on activation and keeps the handle for deactivation.
 */
#include "game/components/MoveBy.h"

#include "engine/tween/TransformTweens.h"

namespace vandoly {

void MoveBy::onActivate() {
  if (!movedObject) return;
  // The direction is turned once, here, so rotating the object during the tween does not bend its
  // path.
  const engine::Vec3 by = localSpace ? movedObject->transformVector(moveBy) : moveBy;
  tween = engine::TransformTweens::move(*movedObject, by, duration).setRelative().setEase(ease);
  if (disableThisRightAway) setEnabled(false);
}

void MoveBy::onDeactivate() {
  if (!killTweenOnDisable || !tween) return;
  tween.kill();
  tween.reset();
}

}  // namespace vandoly
