/*
 * Supplies the defaults a progress behaviour inherits: completion only while the point is not
 * touched, and a sprite scale that grows in a straight line with progress.
 */
#include "game/posing/RagdollGuidePointProgressProviderBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/RagdollGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RagdollGuidePointProgressProviderBehavior, engine::Behaviour> registration(
    "RagdollGuidePointProgressProviderBehavior",
    [](auto& t) { t.field("guidePoint", &RagdollGuidePointProgressProviderBehavior::guidePoint); });

}  // namespace

bool RagdollGuidePointProgressProviderBehavior::canAutocomplete() { return guidePoint && !guidePoint->isTouchDown; }

float RagdollGuidePointProgressProviderBehavior::getGuidePointSpriteScaleForProgress(float progress) {
  if (progress >= kFullScaleProgress) return 1.0f;
  // Runs from kSmallestScale at progress 0 up to 1 at kFullScaleProgress, so it meets the constant
  // branch without a jump.
  return kSmallestScale + (1.0f - kSmallestScale) * progress / kFullScaleProgress;
}

}  // namespace vandoly
