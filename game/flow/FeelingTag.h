#pragma once
// Marker: the mood a level designer gave the level. Read by nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class FeelingTag : public engine::Behaviour {
 public:
  enum class Feeling {
    Custom = 0,
    Nature = 1,
    Fun = 2,
    Sad = 3,
    Danger = 4,
    Fight = 5,
    Funny = 6,
    Empowering = 7,
    Jungle = 8,
    RainWithThunder = 9,
    Story = 10,
  };

  Feeling feeling = Feeling::Custom;
};

}  // namespace vandoly
