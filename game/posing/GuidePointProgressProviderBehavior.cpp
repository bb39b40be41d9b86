/*
 * Supplies the default answers for providers that override nothing: when a point may complete and
 * how large its circle is drawn.
 */
#include "game/posing/GuidePointProgressProviderBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<GuidePointProgressProviderBehavior, engine::Behaviour> registration(
    "GuidePointProgressProviderBehavior",
    [](auto& t) { t.field("guidePoint", &GuidePointProgressProviderBehavior::guidePoint); });

constexpr float kFullSizeProgress = 0.25f;
constexpr float kSmallestScale = 0.65f;

}  // namespace

bool GuidePointProgressProviderBehavior::canAutocomplete() {
  const GuidePoint* point = guidePoint.get();
  return point && !point->isTouchDown && !point->autocompleted && point->allowAutocomplete;
}

float GuidePointProgressProviderBehavior::getGuidePointSpriteScaleForProgress(float progress) {
  if (progress >= kFullSizeProgress) return 1.0f;
  // At progress 0.125 the ratio is 0.5, giving 0.5 * 0.35 + 0.65 = 0.825. At 0.25 the formula
  // reaches 1, so the size doesn't jump at the limit.
  return progress / kFullSizeProgress * (1.0f - kSmallestScale) + kSmallestScale;
}

}  // namespace vandoly
