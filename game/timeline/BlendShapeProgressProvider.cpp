/*
 * Averages the progress of a fixed set of guide points. The set is either authored or collected
 * once on creation, and getProgress works out the mean anew on each call.
 */
#include "game/timeline/BlendShapeProgressProvider.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/flow/Level.h"
#include "game/posing/BlendShapeGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<BlendShapeProgressProvider, ProgressProvider> registration(
    "BlendShapeProgressProvider", [](auto& t) { t.field("points", &BlendShapeProgressProvider::points); });

}  // namespace

void BlendShapeProgressProvider::onCreate() {
  // An authored list is taken as it stands; ignoreProgress is looked at only for points found by
  // the search.
  if (!points.empty()) return;
  Level* level = TransformUtils::findParent<Level>(&transform(), true);
  if (!level) return;
  std::vector<BlendShapeGuidePoint*> found;
  TransformUtils::findAll<BlendShapeGuidePoint>(level->transform(), found, kPointSearchDepth);
  for (BlendShapeGuidePoint* point : found)
    if (!point->ignoreProgress) points.emplace_back(point);
}

float BlendShapeProgressProvider::getProgress() {
  float sum = 0.0f;
  int count = 0;
  for (const engine::Ref<BlendShapeGuidePoint>& point : points) {
    if (!point) continue;
    sum += point->getProgress();
    ++count;
  }
  // Points that have gone leave both the sum and the count: with one of three gone and the others
  // at 0.2 and 0.6, the mean is 0.4.
  lastProgress = count == 0 ? 1.0f : sum / static_cast<float>(count);
  return lastProgress;
}

}  // namespace vandoly
