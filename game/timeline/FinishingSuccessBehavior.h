#pragma once
// The common start of the animated successes: a success vibration, the
// character's autoplay off and, with finishLevel, the level's success after
// finishDelay seconds (at least 1 s on levels that are not runner levels).
#include "engine/runtime/Routine.h"
#include "game/timeline/PlayerSuccessBehavior.h"

namespace vandoly {

class FinishingSuccessBehavior : public PlayerSuccessBehavior {
 public:
  static constexpr float kMinFinishDelay = 1.0f;

  bool finishLevel = true;
  float finishDelay = 0.0f;  // seconds

 protected:
  // The vibration, the finish routine and the character's autoplay off.
  void beginSuccess(Character& player);

 private:
  engine::Routine doFinishLevel();
};

}  // namespace vandoly
