#pragma once
// The default failure of enemies: the ragdoll failure, with the push aimed
// away from the level's player (and along the contact when there is one);
// its obstacles stop killing once it is down. Each death uses up the first of
// its resurrections (a second after the fall); a dead enemy whose ragdoll
// falls off the world is switched off.
#include <vector>

#include "game/timeline/RagdollFailureBehavior.h"

namespace vandoly {

class EnemyResurrectBehavior;

class EnemyRagdollFailureBehavior : public RagdollFailureBehavior {
 public:
  static constexpr float kPushWithoutContact = 400.0f;
  static constexpr float kResurrectionDelay = 1.0f;  // seconds after the death

  std::vector<engine::Ref<EnemyResurrectBehavior>> resurrections;  // used up in order
  float forceScale = 1.0f;

  void fail(FailureContext& context) override;
  void kick(FailureContext& context) override;
};

}  // namespace vandoly
