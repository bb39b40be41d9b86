/*
 * Decides which pairs of collision objects meet, using the Participant each object points to.
 * PairFilter applies the lasting rules to pairs whose bounds overlap; RuleDispatcher applies the
 * full test whenever a pair is processed, so a layer or kinematic switch needs no new pair.
 */
#include "engine/physics/detail/CollisionRules.h"

#include "engine/physics/Physics.h"

namespace engine::detail {

// Two kinematic bodies pass here, since either may turn dynamic later; shouldInteract rejects them
// unless one side is a trigger.
bool neverInteract(const Participant* a, const Participant* b) {
  if (!a || !b || !a->hasShape || !b->hasShape) return true;
  if (!a->body && !b->body) return true;
  return a->body && a->body == b->body;
}

bool shouldInteract(const Participant* a, const Participant* b) {
  if (neverInteract(a, b)) return false;
  if (Physics::getIgnoreLayerCollision(a->layer, b->layer)) return false;
  if (a->trigger || b->trigger) return true;
  return a->dynamic || b->dynamic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return !neverInteract(participantOf(static_cast<const btCollisionObject*>(a->m_clientObject)),
                        participantOf(static_cast<const btCollisionObject*>(b->m_clientObject)));
}

namespace {

void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!shouldInteract(participantOf(a), participantOf(b))) {
    // The pair stays in the broadphase with its algorithm, so contact can resume once the rules
    // allow it; until then its old contacts must not reach the solver.
    if (pair.m_algorithm) {
      btManifoldArray manifolds;
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

RuleDispatcher::RuleDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
  setNearCallback(nearCallback);
}

bool RuleDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && shouldInteract(participantOf(a), participantOf(b));
}

}  // namespace engine::detail
