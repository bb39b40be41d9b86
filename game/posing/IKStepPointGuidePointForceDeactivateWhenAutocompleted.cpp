/*
 * Collects a watch list of guide points in postconfigure, polls it in onUpdate and
 * force-deactivates the parent step once the entries have autocompleted. The optional list doubles
 * as the on/off state: engaged means watching, disengaged means idle.
 */
#include "game/posing/IKStepPointGuidePointForceDeactivateWhenAutocompleted.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/posing/EffectorSelection.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

using Configuration = IKStepPointGuidePointForceDeactivateWhenAutocompleted;

const engine::TypeRegistration<Configuration, IKStepPointConfiguration> registration(
    "IKStepPointGuidePointForceDeactivateWhenAutocompleted",
    [](auto& t) { t.field("effectors", &Configuration::effectors); });

}  // namespace

void Configuration::postconfigure(IKStepPoint& stepPoint) {
  // Starts a fresh list, dropping one left from an earlier creation. It is engaged even if no
  // point matches, and all_of over an empty list is true.
  guidePoints.emplace();
  for (const engine::Ref<IKGuidePoint>& point : stepPoint.guidePoints)
    if (point && containsEffector(effectors, point->effectorType)) guidePoints->emplace_back(point.get());
}

void Configuration::cleanup(IKStepPoint&) { guidePoints.reset(); }

void Configuration::onUpdate() {
  if (!guidePoints) return;
  // A guide point destroyed meanwhile holds nothing back.
  const bool allAutocompleted = std::all_of(guidePoints->begin(), guidePoints->end(),
                                            [](const engine::Ref<GuidePoint>& p) { return !p || p->autocompleted; });
  if (!allAutocompleted) return;
  // Dropped before the step is told to deactivate, so completion fires once per watch list even if
  // forceDeactivate leads back here.
  guidePoints.reset();
  if (IKStepPoint* stepPoint = TransformUtils::findParent<IKStepPoint>(&transform(), true))
    stepPoint->forceDeactivate();
}

}  // namespace vandoly
