#pragma once
// Plays "Pops" as it starts, unless any PlayPopsSound tried within the last
// 1.25 s of game time; every attempt, played or not, moves that mark on.
#include "engine/core/Behaviour.h"

namespace vandoly {

class PlayPopsSound : public engine::Behaviour {
 public:
  static constexpr float kMinInterval = 1.25f;
  inline static float lastTimePopsPlayed = -100.0f;

  float delay = 0.0f;

  void onStart() override;
};

}  // namespace vandoly
