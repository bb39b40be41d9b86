#include "engine/physics/detail/CollisionRules.h"

#include "engine/physics/Physics.h"

namespace engine::detail {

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

bool RuleDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && shouldInteract(participantOf(a), participantOf(b));
}

}  // namespace engine::detail
