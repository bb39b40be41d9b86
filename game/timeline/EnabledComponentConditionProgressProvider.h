#pragma once
// Holds while `component` exists and is enabled (a built-in component counts
// as enabled), or while forced.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/timeline/ConditionProgressProvider.h"

namespace vandoly {

class EnabledComponentConditionProgressProvider : public ConditionProgressProvider {
 public:
  engine::Ref<engine::Component> component;
  bool forceEnable = false;

  bool evaluateProgressCondition() override {
    if (forceEnable) return true;
    if (!component) return false;
    const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
    return !behaviour || behaviour->enabled();
  }
  void setForceEnabled(bool b) { forceEnable = b; }
};

}  // namespace vandoly
