#pragma once
// On each activation, unless conditionComponent is live (enabled, on an active object),
// switches on every behaviour of componentsToEnable.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class EnableIfAnotherDisabled : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Behaviour>> componentsToEnable;
  engine::Ref<engine::Behaviour> conditionComponent;

  void onActivate() override;
};

}  // namespace vandoly
