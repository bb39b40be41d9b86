#pragma once
// The default success: a success vibration, autoplay off, the animator's
// `animationTrigger` (e.g. "Dance") and, with finishLevel, the level's
// success after finishDelay seconds (at least 1 s on levels that are not
// runner levels).
#include <string>

#include "engine/runtime/Routine.h"
#include "game/timeline/PlayerSuccessBehavior.h"

namespace vandoly {

class AnimationSuccessBehavior : public PlayerSuccessBehavior {
 public:
  static constexpr float kMinFinishDelay = 1.0f;

  std::string animationTrigger = "Dance";
  bool finishLevel = true;
  float finishDelay = 0.0f;  // seconds
  bool applyRootMotion = true;

  void succeed(Character& player) override;

 private:
  engine::Routine doFinishLevel();
};

}  // namespace vandoly
