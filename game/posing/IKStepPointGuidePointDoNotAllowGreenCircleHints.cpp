/*
 * Writes two flags onto the step's live guide points in postconfigure, so points made anew with
 * the inputs receive them again. Green-circle hints go off whatever the setting; autocompletion
 * follows the setting.
 */
#include "game/posing/IKStepPointGuidePointDoNotAllowGreenCircleHints.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointGuidePointDoNotAllowGreenCircleHints, IKStepPointConfiguration> registration(
    "IKStepPointGuidePointDoNotAllowGreenCircleHints", [](auto& t) {
      t.field("disallowAutocompletion", &IKStepPointGuidePointDoNotAllowGreenCircleHints::disallowAutocompletion);
    });

}  // namespace

void IKStepPointGuidePointDoNotAllowGreenCircleHints::postconfigure(IKStepPoint& stepPoint) {
  for (const engine::Ref<IKGuidePoint>& point : stepPoint.guidePoints) {
    if (!point) continue;
    point->allowGreenCircleHints = false;
    // Written both ways: disallowAutocompletion = false turns autocompletion on even for a point
    // that had it off.
    point->allowAutocomplete = !disallowAutocompletion;
  }
}

}  // namespace vandoly
