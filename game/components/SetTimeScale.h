#pragma once
// Sets the global time scale on activation. Nothing puts the old one back.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Time.h"

namespace vandoly {

class SetTimeScale : public engine::Behaviour {
 public:
  float timeScale = 1.0f;

  void onActivate() override { engine::Time::setTimeScale(timeScale); }
};

}  // namespace vandoly
