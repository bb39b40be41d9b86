/*
 * Starts one scale tween when the component starts.
 */
#include "game/components/ScaleTo.h"

#include "engine/tween/TransformTweens.h"

namespace vandoly {

void ScaleTo::onStart() {
  if (!scaledObject) return;
  const engine::Vec3 goal = (optionalTarget ? *optionalTarget : transform()).localScale();
  // Held by reference, so the calls below configure the started tween itself.
  auto& tween = engine::TransformTweens::scale(*scaledObject, goal, duration);
  if (from) tween.from();
  tween.setEase(ease);
}

}  // namespace vandoly
