#pragma once
// "Pops" when it starts, at most once every 1.25 s of game time across all
// of them: every attempt, heard or not, moves the shared stamp, so a steady
// stream of panels opening closer than that stays silent after the first.
#include "engine/core/Behaviour.h"

namespace vandoly {

class PlayPopsSound : public engine::Behaviour {
 public:
  static constexpr float kMinimumSpacing = 1.25f;  // seconds since the last attempt
  static constexpr float kNeverPlayed = -1000.0f;

  float delay = 0.0f;
  // Game time of the last attempt of any of them, for the whole run.
  inline static float lastTimePopsPlayed = kNeverPlayed;

  void onStart() override;
};

}  // namespace vandoly
