/*
 * Feeds the gliding base class from one provider, which gives both the progress and the target
 * position.
 */
#include "game/posing/VicinityGuidePointProgressProviderBehavior.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<VicinityGuidePointProgressProviderBehavior, GlideToTargetProgressBehavior> registration(
    "VicinityGuidePointProgressProviderBehavior",
    [](auto& t) { t.field("progressProvider", &VicinityGuidePointProgressProviderBehavior::progressProvider); });

}  // namespace

// Without a provider it returns false and leaves `target` untouched, while measuredProgress()
// answers 1.
bool VicinityGuidePointProgressProviderBehavior::targetPosition(engine::Vec3& target) {
  if (!progressProvider) return false;
  target = progressProvider->getTargetPosition();
  return true;
}

}  // namespace vandoly
