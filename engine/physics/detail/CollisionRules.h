#pragma once
// Which collision objects may touch: the layer matrix, no body against
// itself, nothing between two static things, and solid contacts only where a
// dynamic body takes part (triggers need any body). The broadphase filter
// drops pairs that can never interact; the dispatcher re-checks the rules
// that can change (layers, the matrix, kinematic switches) every step.
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Participant.h"

namespace engine::detail {

inline const Participant* participantOf(const btCollisionObject* o) {
  return o ? static_cast<const Participant*>(o->getUserPointer()) : nullptr;
}

// Pairs that can never interact, whatever changes later.
bool neverInteract(const Participant* a, const Participant* b);
// The full test, for this step.
bool shouldInteract(const Participant* a, const Participant* b);

class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Also clears the contacts of pairs the rules turned off, which the solver
// would otherwise keep pushing apart.
class RuleDispatcher final : public btCollisionDispatcher {
 public:
  explicit RuleDispatcher(btCollisionConfiguration* configuration);
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

}  // namespace engine::detail
