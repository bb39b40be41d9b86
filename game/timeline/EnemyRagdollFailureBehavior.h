#pragma once
// The default failure of enemies: the ragdoll failure, with the push aimed
// away from the level's player (and along the contact when there is one);
// its obstacles stop killing once it is down.
#include "game/timeline/RagdollFailureBehavior.h"

namespace vandoly {

class EnemyRagdollFailureBehavior : public RagdollFailureBehavior {
 public:
  static constexpr float kPushWithoutContact = 400.0f;

  float forceScale = 1.0f;

  void fail(FailureContext& context) override;
  void kick(FailureContext& context) override;
};

}  // namespace vandoly
