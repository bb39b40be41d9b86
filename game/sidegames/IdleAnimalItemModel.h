#pragma once
// An animal pen: happiness falls from full to none in happinessDuration; its
// progress is 1 - happiness.
#include <string>

#include "game/sidegames/IdleArcadeProgressingIndexableItemModel.h"
#include "game/ui/LocalizedTitle.h"

namespace vandoly::IdleArcade {

class IdleAnimalItemModel : public IdleArcadeProgressingIndexableItemModel {
 public:
  float happinessDuration = 0.0f;      // seconds
  float foodHappinessIncrease = 0.0f;  // per carrot
  LocalizedTitle happyTitle;
  LocalizedTitle hungryTitle;
  LocalizedTitle sadTitle;
  float getProgressingDuration() const override { return happinessDuration; }
  std::string getProgressKey() const override { return "idlearcade:idleanimal:hap" + id; }

  float getHappiness(int index) const { return 1.0f - getProgress(index); }
  void setHappiness(int index, float h) { setProgress(index, 1.0f - h); }
};

}  // namespace vandoly::IdleArcade
