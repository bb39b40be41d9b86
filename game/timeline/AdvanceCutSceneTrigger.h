#pragma once
// Advances a cut scene when any collider enters the trigger volume on its
// object.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class CutScene;

class AdvanceCutSceneTrigger : public engine::Behaviour {
 public:
  engine::Ref<CutScene> cutScene;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace vandoly
