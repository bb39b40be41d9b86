/*
 * Answers both questions of the base behaviour from one provider: its target position here and its
 * progress in the header; without a provider, targetPosition leaves `target` untouched and returns
 * false.
 */
#include "game/posing/CrossLineGuidePointProgressProviderBehavior.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CrossLineGuidePointProgressProviderBehavior, GlideToTargetProgressBehavior> registration(
    "CrossLineGuidePointProgressProviderBehavior",
    [](auto& t) { t.field("progressProvider", &CrossLineGuidePointProgressProviderBehavior::progressProvider); });

}  // namespace

bool CrossLineGuidePointProgressProviderBehavior::targetPosition(engine::Vec3& target) {
  if (!progressProvider) return false;
  target = progressProvider->getTargetPosition();
  return true;
}

}  // namespace vandoly
