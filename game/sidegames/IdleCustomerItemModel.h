#pragma once
// The customers walking their path: the time to walk it whole.
#include <string>

#include "game/sidegames/IdleArcadeProgressingIndexableItemModel.h"

namespace vandoly::IdleArcade {

class IdleCustomerItemModel : public IdleArcadeProgressingIndexableItemModel {
 public:
  float walkingDuration = 0.0f;  // seconds
  float getProgressingDuration() const override { return walkingDuration; }
  std::string getProgressKey() const override { return "idlearcade:customer:walk" + id; }

  float getWalkingProgress(int index) const { return getProgress(index); }
  void setWalkingProgress(int index, float p) { setProgress(index, p); }
};

}  // namespace vandoly::IdleArcade
