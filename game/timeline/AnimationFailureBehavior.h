#pragma once
// A failure without a ragdoll: the figure plays a sad animation and, while
// the timeline runs back, blends from it into the clip it was playing when it
// failed, over the first quarter second of rewound time.
#include <string>

#include "game/timeline/PlayerFailureBehavior.h"

namespace vandoly {

class AnimationFailureBehavior : public PlayerFailureBehavior {
 public:
  static constexpr float kBlendBackSeconds = 0.25f;

  std::string animationTrigger = "Sad";
  int fromHash = -1;       // the sad state, "Base Layer." + animationTrigger
  int toHash = -1;         // the state playing at the failure
  float fromTime = -1.0f;  // where the sad state was when the rewind began
  float toTime = 0.0f;     // where the failure's state was

  void fail(FailureContext& context) override;
  void setRecoverProgress(PlayerCharacter& player, float progress, float recoverDuration) override;
};

}  // namespace vandoly
