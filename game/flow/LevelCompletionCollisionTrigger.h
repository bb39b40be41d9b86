#pragma once
// Ends the level on a contact: a success collider (made a trigger) makes the
// level's player succeed, a failure collider makes it fail. It fires once;
// after a failure it may fire again once the player has resumed from the
// rewind, after a success never.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace vandoly {

class PlayerCharacter;
class StepRunnerLevel;

class LevelCompletionCollisionTrigger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Collider>> successColliders;
  std::vector<engine::Ref<engine::Collider>> failureColliders;
  engine::Ref<engine::SceneObject> toEnableOnSuccess;
  engine::Ref<engine::SceneObject> toEnableOnFailure;
  engine::Ref<StepRunnerLevel> level;  // found on start
  bool triggered = false;

  void onStart() override;
  void handleSuccessTriggered();
  void handleFailureTriggered();
  void handlePlayerResumed(PlayerCharacter* player);

 private:
  PlayerCharacter* levelPlayer() const;
};

}  // namespace vandoly
