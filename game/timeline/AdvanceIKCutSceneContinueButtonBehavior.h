#pragma once
// The continue button of an IK cut scene: it advances the level's current
// cut scene as the plain cut-scene button does (an IK cut scene then
// autocompletes its pose over the longer time given to a button).
#include <vector>

#include "engine/core/Ref.h"
#include "game/timeline/AdvanceCutSceneContinueButtonBehavior.h"

namespace vandoly {

class IKProgressProvider;

class AdvanceIKCutSceneContinueButtonBehavior : public AdvanceCutSceneContinueButtonBehavior {
 public:
  // Authored with the button; the click does not read them.
  std::vector<engine::Ref<IKProgressProvider>> autoCompletionProgressProviders;
};

}  // namespace vandoly
