/*
 * Matches the step's freshly generated guide points against one effector and gives the matching
 * ones a rotation weight and offset.
 */
#include "game/posing/IKStepPointBuidePointRotationWeightConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

using Configuration = IKStepPointBuidePointRotationWeightConfiguration;

const engine::TypeRegistration<Configuration, IKStepPointConfiguration> registration(
    "IKStepPointBuidePointRotationWeightConfiguration", [](auto& t) {
      t.field("effector", &Configuration::effector)
          .field("rotationWeight", &Configuration::rotationWeight)
          .field("rotationOffset", &Configuration::rotationOffset);
    });

}  // namespace

// Called only in the pass that generated the points, so later changes to these fields do not reach
// reused content. Points of other effectors keep their own values.
void Configuration::configure(IKStepPoint& stepPoint) {
  for (const engine::Ref<IKGuidePoint>& point : stepPoint.guidePoints) {
    if (!point || point->effectorType != effector) continue;
    point->rotationWeight = rotationWeight;
    point->rotationOffset = rotationOffset;
  }
}

}  // namespace vandoly
