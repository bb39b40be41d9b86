#pragma once
// On each activation switches off `component`, then each of
// additionalComponents, then itself with disableThisWhenFinished. With
// reenableComponentsWhenDisabled its deactivation switches them on again
// (with both switches, within the same activation).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class DisableComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> component;
  std::vector<engine::Ref<engine::Behaviour>> additionalComponents;
  bool reenableComponentsWhenDisabled = false;
  bool disableThisWhenFinished = false;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
