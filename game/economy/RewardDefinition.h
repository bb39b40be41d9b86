#pragma once
// One reward of the VIP ladder: a level of the VIP list with its preview and
// the main level index it waits for.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/flow/LevelDefinition.h"
#include "game/ui/LocalizedTitle.h"

namespace vandoly {

class RewardDefinition : public LevelDefinition {
 public:
  engine::Ref<engine::SceneObject> rewardSceneTemplate;  // the 3D preview
  std::string sprite;                                     // the reward's picture
  LocalizedTitle localizedTitle;
  // The reward becomes current only once the main level index is above it.
  int requiredLevelIndex = 0;
};

}  // namespace vandoly
