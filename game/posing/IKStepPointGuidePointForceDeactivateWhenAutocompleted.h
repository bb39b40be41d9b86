#pragma once
// Completes the whole step as soon as the guide points of chosen effectors
// have all autocompleted. The watch list is taken when the inputs are
// created and dropped on completion or reset; an empty `effectors` list
// watches nothing, so the step completes in the first frame after the inputs
// exist.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class GuidePoint;

class IKStepPointGuidePointForceDeactivateWhenAutocompleted : public IKStepPointConfiguration {
 public:
  std::vector<engine::BipedEffector> effectors;
  std::optional<std::vector<engine::Ref<GuidePoint>>> guidePoints;  // run-time: none while not watching

  void postconfigure(IKStepPoint& stepPoint) override;
  void cleanup(IKStepPoint& stepPoint) override;
  void onUpdate() override;
};

}  // namespace vandoly
