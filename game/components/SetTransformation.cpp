/*
 * Copies the chosen parts of the source's pose to the target once, either directly or through one
 * tween per part.
 */
#include "game/components/SetTransformation.h"

#include "engine/tween/TransformTweens.h"

namespace vandoly {

void SetTransformation::onStart() {
  if (!target) return;
  engine::Transform& moved = *target;
  const engine::Transform& source = optionalTransform ? *optionalTransform : transform();
  // Zero duration writes the values in this same call, with no tween involved.
  if (animationDuration == 0.0f) {
    if (position) moved.setPosition(source.position());
    if (rotation) moved.setRotation(source.rotation());
    if (scale) moved.setLocalScale(source.localScale());
    return;
  }
  // The source is read here once, so its later movement does not shift the tween's end.
  if (position) engine::TransformTweens::move(moved, source.position(), animationDuration);
  if (rotation) engine::TransformTweens::rotateQuaternion(moved, source.rotation(), animationDuration);
  if (scale) engine::TransformTweens::scale(moved, source.localScale(), animationDuration);
}

}  // namespace vandoly
