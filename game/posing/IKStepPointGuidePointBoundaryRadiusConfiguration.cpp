/*
 * Hands one boundary radius to the step's guide points whose effector is selected, right after
 * they are generated.
 */
#include "game/posing/IKStepPointGuidePointBoundaryRadiusConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/EffectorSelection.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

using Configuration = IKStepPointGuidePointBoundaryRadiusConfiguration;

const engine::TypeRegistration<Configuration, IKStepPointConfiguration> registration(
    "IKStepPointGuidePointBoundaryRadiusConfiguration", [](auto& t) {
      t.field("effectors", &Configuration::effectors).field("boundaryRadius", &Configuration::boundaryRadius);
    });

}  // namespace

// With only Body listed, points of other effectors keep the boundary they had; with an empty list
// each live point gets the radius.
void Configuration::configure(IKStepPoint& stepPoint) {
  for (const engine::Ref<IKGuidePoint>& point : stepPoint.guidePoints)
    if (point && selectsEffector(effectors, point->effectorType)) point->setBoundaryRadius(boundaryRadius);
}

}  // namespace vandoly
