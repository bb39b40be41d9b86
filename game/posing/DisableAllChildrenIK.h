#pragma once
// Switches off every full-body solver of its level (inactive objects too)
// when its object activates: the level's characters go back to plain
// animation at once.
#include "engine/core/Behaviour.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class DisableAllChildrenIK : public engine::Behaviour {
 public:
  static constexpr int kSearchDepth = 15;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
