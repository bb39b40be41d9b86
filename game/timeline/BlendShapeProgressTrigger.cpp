/*
 * Polls the guide line's ratio and passes the result of the window test to setInRange, but only
 * when the ratio differs from the last one seen.
 */
#include "game/timeline/BlendShapeProgressTrigger.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/BlendShapeGuideLine.h"

namespace vandoly {
namespace {

using T = BlendShapeProgressTrigger;

const engine::TypeRegistration<T, ProgressTrigger> registration("BlendShapeProgressTrigger", [](auto& t) {
  t.field("progress", &T::progress).field("variance", &T::variance).field("blendShapeGuide", &T::blendShapeGuide);
});

}  // namespace

void BlendShapeProgressTrigger::onUpdate() {
  if (!blendShapeGuide) return;
  const float r = blendShapeGuide->getRatio();
  // The stored ratio starts at 0, so a line resting at 0 reports nothing until it first moves.
  if (r == lastFrameGuideProgress) return;
  lastFrameGuideProgress = r;
  // With progress 0.5 and variance 0.1, a ratio of 0.45 is in range and 0.65 is not.
  setInRange(progress - variance <= r && r <= progress + variance);
}

}  // namespace vandoly
