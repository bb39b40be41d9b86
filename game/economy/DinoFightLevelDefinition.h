#pragma once
// The level-list entry of a dinosaur fight: it names the pair that fights,
// reloads itself on restart (without an advertisement) and, when its no
// thanks leads to the store, sends the finished fight to the dinosaur pack's
// store tab. A pack's own customisation, run after these, replaces both.
#include "game/economy/SpecialLevelDefinition.h"
#include "game/timeline/DinoFightLevel.h"

namespace vandoly {

class DinoFightLevelDefinition : public SpecialLevelDefinition {
 public:
  DinoFightLevel::FightDinoAnimalPair animals = DinoFightLevel::FightDinoAnimalPair::TRexVsBrachiosaurus;

  void handleLevelInstanceCreated(Level& instance) override;

 private:
  std::function<void()> completionToStore_;
};

}  // namespace vandoly
