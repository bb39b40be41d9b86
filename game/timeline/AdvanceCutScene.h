#pragma once
// Advances a cut scene when it starts: at once with delay 0 (in its start's
// frame), else `delay` seconds of scaled time later. Without a cut scene set
// it takes the nearest one on its object or above, once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class CutScene;

class AdvanceCutScene : public engine::Behaviour {
 public:
  engine::Ref<CutScene> cutScene;
  float delay = 0.0f;  // seconds

  void onStart() override;

 private:
  engine::Routine doAdvanceAfterDelay();
  void advance();
};

}  // namespace vandoly
