#pragma once
// Lays its sequence out again on start, after a level changed its steps.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class StepSequence;

class RecalculateSequence : public engine::Behaviour {
 public:
  engine::Ref<StepSequence> sequence;

  void onStart() override;
};

}  // namespace vandoly
