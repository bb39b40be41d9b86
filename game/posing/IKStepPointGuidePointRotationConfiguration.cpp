/*
 * Writes one local rotation to the selected guide points in postconfigure. The value is absolute,
 * so running it again does not add up.
 */
#include "game/posing/IKStepPointGuidePointRotationConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/EffectorSelection.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

using Configuration = IKStepPointGuidePointRotationConfiguration;

const engine::TypeRegistration<Configuration, IKStepPointConfiguration> registration(
    "IKStepPointGuidePointRotationConfiguration",
    [](auto& t) { t.field("effectors", &Configuration::effectors).field("rotation", &Configuration::rotation); });

}  // namespace

void Configuration::postconfigure(IKStepPoint& stepPoint) {
  // selectsEffector takes an empty list as all effectors, unlike containsEffector, so the two are
  // not interchangeable.
  for (const engine::Ref<IKGuidePoint>& point : stepPoint.guidePoints)
    if (point && selectsEffector(effectors, point->effectorType)) point->transform().setLocalEulerAngles(rotation);
}

}  // namespace vandoly
