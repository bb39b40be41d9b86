#pragma once
// A success that plays one clip: the common start of FinishingSuccessBehavior,
// then the animator state named like `clip`.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "game/timeline/FinishingSuccessBehavior.h"

namespace vandoly {

class AnimationClipSuccessBehavior : public FinishingSuccessBehavior {
 public:
  engine::Ref<engine::AnimationClip> clip;  // its name names the animator state

  void succeed(Character& player) override;
};

}  // namespace vandoly
