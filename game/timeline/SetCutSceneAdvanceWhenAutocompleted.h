#pragma once
// Switches whether an IK cut scene may also finish once its guide points are
// autocompleted, when this activates.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class IKCutScene;

class SetCutSceneAdvanceWhenAutocompleted : public engine::Behaviour {
 public:
  engine::Ref<IKCutScene> cutScene;
  bool advanceWhenAutocompleted = false;

  void onActivate() override;
};

}  // namespace vandoly
