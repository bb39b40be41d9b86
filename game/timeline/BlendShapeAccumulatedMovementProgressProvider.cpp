/*
 * Adds up how far the sum of the guide lines' progress moves between calls and sets it against a
 * target. The lines are collected once on start, together with the sum that serves as the first
 * reference. Each getProgress call then adds the absolute difference to the total and makes the
 * current sum the next reference.
 */
#include "game/timeline/BlendShapeAccumulatedMovementProgressProvider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/flow/Level.h"
#include "game/posing/BlendShapeGuideLine.h"

namespace vandoly {
namespace {

using A = BlendShapeAccumulatedMovementProgressProvider;

const engine::TypeRegistration<A, ProgressProvider> registration(
    "BlendShapeAccumulatedMovementProgressProvider",
    [](auto& t) { t.field("targetAccumulateProgress", &A::targetAccumulateProgress); });

}  // namespace

void BlendShapeAccumulatedMovementProgressProvider::onStart() {
  lines.clear();
  // Without a level above, the list stays empty, the sum stays 0 and no movement is ever counted.
  if (Level* level = TransformUtils::findParent<Level>(&transform(), true)) {
    std::vector<BlendShapeGuideLine*> found;
    TransformUtils::findAll<BlendShapeGuideLine>(level->transform(), found, kLineSearchDepth);
    lines.assign(found.begin(), found.end());
  }
  initialAccumulatedProgress = sumOfLines();
  // Starting from the current sum keeps the lines' initial progress from counting as movement on
  // the first call.
  lastTotalProgressSnapshot = initialAccumulatedProgress;
}

float BlendShapeAccumulatedMovementProgressProvider::sumOfLines() const {
  float sum = 0.0f;
  for (const engine::Ref<BlendShapeGuideLine>& line : lines)
    if (line) sum += line->getProgress();
  return sum;
}

float BlendShapeAccumulatedMovementProgressProvider::getProgress() {
  const float s = sumOfLines();
  // With a target of 2, a sum going 0.8, 0.5, 0.9 adds 0.3 and 0.4; the total of 0.7 reports 1 −
  // 0.35 = 0.65.
  accumualtedTotalProgress += std::fabs(s - lastTotalProgressSnapshot);
  lastTotalProgressSnapshot = s;
  // This check keeps a zero target from reaching the division below.
  if (targetAccumulateProgress <= 0.0f) {
    if (!targetReported_)
      engine::Log::error("BlendShapeAccumulatedMovementProgressProvider on \"" + object().name() +
                         "\": targetAccumulateProgress must be above 0; it reports 1 (nothing done)");
    targetReported_ = true;
    return 1.0f;
  }
  return 1.0f - accumualtedTotalProgress / targetAccumulateProgress;
}

}  // namespace vandoly
