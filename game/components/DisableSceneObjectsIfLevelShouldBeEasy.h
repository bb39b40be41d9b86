#pragma once
// On each activation deactivates its objects when the player's recent
// failures say the level should be easy (hazards a struggling player skips).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class DisableSceneObjectsIfLevelShouldBeEasy : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> objects;

  void onActivate() override;
};

}  // namespace vandoly
