/*
 * Starts one rotation tween when the component starts and keeps no handle to it.
 */
#include "game/components/RotateBy.h"

#include "engine/tween/TransformTweens.h"

namespace vandoly {

void RotateBy::onStart() {
  // setRelative() below makes angleDelta a turn from the current rotation, not the end rotation.
  if (!target) return;
  using engine::TransformTweens;
  (localSpace ? TransformTweens::localRotate(*target, angleDelta, duration)
              : TransformTweens::rotate(*target, angleDelta, duration))
      .setRelative()
      .setEase(ease);
}

}  // namespace vandoly
