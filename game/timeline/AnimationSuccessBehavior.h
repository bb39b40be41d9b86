#pragma once
// The default success: the common start of FinishingSuccessBehavior, then the
// animator's `animationTrigger` (e.g. "Dance").
#include <string>

#include "game/timeline/FinishingSuccessBehavior.h"

namespace vandoly {

class AnimationSuccessBehavior : public FinishingSuccessBehavior {
 public:
  std::string animationTrigger = "Dance";
  bool applyRootMotion = true;

  void succeed(Character& player) override;
};

}  // namespace vandoly
