/*
 * Looks for a builder from this object and for the level above it, then has the builder build the
 * platforms found under that level.
 */
#include "game/timeline/StepEnvironment.h"

#include <vector>

#include "game/common/TransformUtils.h"
#include "game/timeline/StepPlatform.h"
#include "game/timeline/StepPlatformBuilder.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void StepEnvironment::onCreate() {
  StepPlatformBuilder* builder = TransformUtils::find<StepPlatformBuilder>(&transform(), kBuilderDepth);
  StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  if (!builder || !level) return;
  std::vector<StepPlatform*> platforms;
  // Searches from the level, not from this object, so platforms in sibling branches are reached
  // too.
  TransformUtils::findAll<StepPlatform>(level->transform(), platforms, kPlatformDepth);
  for (StepPlatform* platform : platforms) builder->build(*platform);
}

}  // namespace vandoly
