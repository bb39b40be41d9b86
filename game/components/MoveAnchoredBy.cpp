/*
 * Starts a relative tween on activation and holds its handle so that deactivation can end it
 * early.
 */
#include "game/components/MoveAnchoredBy.h"

#include "engine/tween/UiTweens.h"

namespace vandoly {

void MoveAnchoredBy::onActivate() {
  if (!movedObject) return;
  tween = engine::UiTweens::anchorPos(*movedObject, engine::Vec2(moveBy.x, moveBy.y), duration)
              .setRelative()
              .setEase(ease);
  if (disableThisRightAway) setEnabled(false);
}

void MoveAnchoredBy::onDeactivate() {
  if (!killTweenOnDisable || !tween) return;
  tween.kill();
  tween.reset();
}

}  // namespace vandoly
