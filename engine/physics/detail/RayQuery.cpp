/*
 * Casts one ray through the Bullet world and returns at most one hit per collider, nearest first.
 * castRay() checks and bounds the ray, Bullet feeds RayCollector, and the raw hits are then sorted
 * and thinned. Filtering happens twice, since a body may carry colliders on different layers:
 * needsCollision() rejects whole objects, addSingleResult() rejects the single child that was
 * struck.
 */
#include "engine/physics/detail/RayQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/CollisionRules.h"

namespace engine::detail {
namespace {

struct RawHit {
  Collider* collider;
  btScalar fraction;
  btVector3 normal;
};

class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(LayerMask mask, bool hitTriggers, bool all) : mask_(mask), hitTriggers_(hitTriggers), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Participant* p = participantOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!p || !p->hasShape || (p->trigger && !hitTriggers_)) return false;
    // A lone collider decides for itself; a body passes as soon as one child's layer is in the
    // mask.
    if (p->collider) return mask_.contains(p->collider->object().layer());
    for (const Collider* c : *p->children)
      if (mask_.contains(c->object().layer())) return true;
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const Participant* p = participantOf(r.m_collisionObject);
    // Children of a body's compound are convex, so the index Bullet reports
    // for them is the child's.
    Collider* c = p->colliderAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    // Returning the fraction unchanged leaves the ray its full reach, so a collider behind a
    // masked-out child can still be found.
    if (!c || !mask_.contains(c->object().layer())) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all_) {
      hits.push_back({c, r.m_hitFraction, normal});
      // The fraction is not lowered here, as Bullet would then skip everything beyond this hit.
      return m_closestHitFraction;
    }
    if (r.m_hitFraction < m_closestHitFraction) {
      hits.assign(1, RawHit{c, r.m_hitFraction, normal});
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
    }
    return m_closestHitFraction;
  }

  std::vector<RawHit> hits;

 private:
  LayerMask mask_;
  bool hitTriggers_;
  bool all_;
};

// How far an unlimited ray must reach to pass every collision object.
float reachOf(btBroadphaseInterface& broadphase, const Vec3& origin) {
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  // An inverted box means the broadphase is empty; the zero makes castRay() return no hits.
  // Otherwise the reach is the distance to the box's centre plus half its diagonal plus 1: 10 away
  // from a box with diagonal 4 gives 13.
  if (lo.x() > hi.x()) return 0.0f;
  const Vec3 centre = fromBt((lo + hi) * 0.5f);
  return math::distance(origin, centre) + 0.5f * math::magnitude(fromBt(hi - lo)) + 1.0f;
}

}  // namespace

std::vector<RaycastHit> castRay(const btCollisionWorld& world, btBroadphaseInterface& broadphase, const RayRequest& q) {
  std::vector<RaycastHit> out;
  const Vec3 direction = math::normalized(q.ray.direction);
  // Written as a negation so that a NaN distance is refused as well.
  if (direction == Vec3(0.0f) || !(q.maxDistance > 0.0f)) return out;
  const float length = std::isinf(q.maxDistance) ? reachOf(broadphase, q.ray.origin) : q.maxDistance;
  if (!(length > 0.0f) || !std::isfinite(length)) return out;
  const btVector3 from = toBt(q.ray.origin);
  const btVector3 to = toBt(q.ray.origin + direction * length);
  RayCollector collector(q.mask, q.hitTriggers, q.all);
  world.rayTest(from, to, collector);

  // One hit per collider, its nearest (a mesh reports each triangle crossed).
  auto& hits = collector.hits;
  // Equal fractions are ordered by collider id, so the result does not depend on the order in
  // which Bullet reported them.
  std::stable_sort(hits.begin(), hits.end(), [](const RawHit& a, const RawHit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->simulationState()->id < b.collider->simulationState()->id;
  });
  for (const RawHit& h : hits) {
    // Relies on the sort above: the first hit seen of a collider is its nearest. With length 10,
    // hits A 0.2, B 0.3, A 0.5 become A at 2 and B at 3.
    if (std::any_of(out.begin(), out.end(), [&](const RaycastHit& seen) { return seen.collider.get() == h.collider; }))
      continue;
    RaycastHit hit;
    hit.distance = h.fraction * length;
    hit.point = q.ray.origin + direction * hit.distance;
    hit.normal = math::normalized(fromBt(h.normal));
    hit.collider = h.collider;
    hit.rigidbody = h.collider->attachedRigidbody();
    out.push_back(hit);
  }
  return out;
}

}  // namespace engine::detail
