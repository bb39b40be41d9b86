#pragma once
// On each activation switches on `component`, then each of
// additionalComponents. handleActivation is the one place a subclass changes
// that (a seasonal variant enables only inside its season).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class EnableComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> component;
  std::vector<engine::Ref<engine::Behaviour>> additionalComponents;

  void onActivate() override { handleActivation(); }
  virtual void handleActivation() { enableComponent(); }
  void enableComponent();
};

}  // namespace vandoly
