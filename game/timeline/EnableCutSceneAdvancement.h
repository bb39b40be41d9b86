#pragma once
// Lets an IK cut scene accept advances again once this activates.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class IKCutScene;

class EnableCutSceneAdvancement : public engine::Behaviour {
 public:
  engine::Ref<IKCutScene> cutScene;

  void onActivate() override;
};

}  // namespace vandoly
