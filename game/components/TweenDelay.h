#pragma once
// A pause of `duration` seconds inside a TweenSequence; alone it tweens nothing.
#include "game/components/TweenBehavior.h"

namespace vandoly {

class TweenDelay : public TweenBehavior {
 public:
  float duration = 0.0f;  // seconds

  engine::Tween* getTween() override { return nullptr; }
};

}  // namespace vandoly
