/*
 * Turns Bullet's contact manifolds into enter, stay and exit calls on behaviours. scan sets aside
 * the last step's pairs and gathers the new ones by collider pair, with a sorted list of their
 * keys; dispatch then compares the two key lists to find each pair's phase and calls both sides.
 * Run scan once per step before dispatch, since a second scan would overwrite the step compared
 * against. Callbacks may destroy objects, so colliders and receivers are held as references that
 * are checked before use.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/core/CallGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/CollisionRules.h"

namespace engine::detail {
namespace {

// Manifold points farther apart than this are near misses, not contacts.
constexpr float kContactOffset = 0.01f;

std::uint32_t idOf(const Collider& c) { return c.simulationState()->id; }

// Still in the simulation as the same registration.
bool stillSimulated(const Collider* c, std::uint32_t id) { return c && c->simulationState() && idOf(*c) == id; }

Vec3 contactVelocityOf(const Collider& c) {
  const Rigidbody* body = c.simulationState()->body;
  return body && body->simulationState() ? fromBt(body->simulationState()->contactVelocity) : Vec3(0.0f);
}

}  // namespace

ContactTracker::Pair& ContactTracker::pairFor(Collider& a, Collider& b, bool trigger, bool ofCompound, bool& flipped) {
  // The lower id goes first, so two colliders share one key whichever order Bullet lists them in:
  // ids 7 and 3 give 3 in bits 32 to 62, 7 in the low 32, and flipped true. Bit 63 marks a
  // trigger, so ids must stay below 2^31.
  const std::uint32_t ia = idOf(a), ib = idOf(b);
  flipped = ia > ib;
  Collider& low = flipped ? b : a;
  Collider& high = flipped ? a : b;
  // A pair that turns from solid to trigger (or back) ends and begins anew.
  const std::uint64_t key = (std::uint64_t{trigger} << 63) | (std::uint64_t{flipped ? ib : ia} << 32) | (flipped ? ia : ib);
  // A compound can name the same two colliders in several points or manifolds, so an existing pair
  // is looked for first. The returned reference lasts until the next pair is added.
  if (ofCompound) {
    for (std::uint32_t i : compoundPairs_)
      if (current_[i].key == key) return current_[i];
    compoundPairs_.push_back(static_cast<std::uint32_t>(current_.size()));
  }
  Pair& pair = current_.emplace_back();
  pair.key = key;
  pair.trigger = trigger;
  pair.ofCompound = ofCompound;
  pair.a = &low;
  pair.b = &high;
  // Velocity of the higher-id collider as seen from the lower one; deliverTo turns it round for
  // the other side.
  pair.relativeVelocity = contactVelocityOf(high) - contactVelocityOf(low);
  return pair;
}

void ContactTracker::addPoint(Pair& pair, const btManifoldPoint& point, bool flipped) {
  // Bullet's normal points from the manifold's second object to its first.
  const Vec3 normal = fromBt(point.m_normalWorldOnB) * (flipped ? -1.0f : 1.0f);
  const ContactPoint contact{fromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), normal,
                             point.getDistance()};
  // Summed before the limit is checked, so points that are dropped still count.
  pair.impulse += normal * point.getAppliedImpulse();
  if (pair.count < Collision::kMaxContacts) {
    pair.points[static_cast<size_t>(pair.count++)] = contact;
    return;
  }
  // Full: keep the deepest points.
  ContactPoint* shallowest = &pair.points[0];
  // Separation falls as overlap deepens, so the largest value is the shallowest: a new -0.02
  // replaces a kept 0.005.
  for (ContactPoint& p : pair.points)
    if (p.separation > shallowest->separation) shallowest = &p;
  if (contact.separation < shallowest->separation) *shallowest = contact;
}

void ContactTracker::scan(btCollisionDispatcher& dispatcher) {
  previous_.swap(current_);
  previousKeys_.swap(currentKeys_);
  current_.clear();
  currentKeys_.clear();
  compoundPairs_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const Participant* pa = participantOf(m->getBody0());
    const Participant* pb = participantOf(m->getBody1());
    // A manifold outlives a rule change until the pair is next processed.
    if (!shouldInteract(pa, pb)) continue;
    const bool trigger = pa->trigger || pb->trigger;
    // Between two single colliders every point belongs to the same pair.
    const bool onePair = pa->collider && pb->collider;
    const bool ofCompound = !onePair;
    Pair* pair = nullptr;
    bool flipped = false;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& point = m->getContactPoint(j);
      if (point.getDistance() >= kContactOffset) continue;
      // With a compound each point may belong to another child, so its pair is looked up per
      // point.
      if (!pair || !onePair) {
        Collider* ca = pa->colliderAt(point.m_index0);
        Collider* cb = pb->colliderAt(point.m_index1);
        if (!ca || !cb || ca == cb) continue;
        pair = &pairFor(*ca, *cb, trigger, ofCompound, flipped);
      }
      addPoint(*pair, point, flipped);
    }
  }
  for (const Pair& pair : current_) currentKeys_.push_back(pair.key);
  std::sort(currentKeys_.begin(), currentKeys_.end());
  holdMissingPairs();
}

bool ContactTracker::has(const std::vector<std::uint64_t>& keys, std::uint64_t key) {
  return std::binary_search(keys.begin(), keys.end(), key);
}

// A compound pair missing from one scan is carried over for one step without a call. Back in the
// next scan it gets Stay; still missing, it is not carried again and gets Exit. So touch, gap,
// touch gives Enter, nothing, Stay.
void ContactTracker::holdMissingPairs() {
  for (const Pair& pair : previous_) {
    if (!pair.ofCompound || pair.held || has(currentKeys_, pair.key)) continue;
    const auto low = static_cast<std::uint32_t>((pair.key >> 32) & 0x7fffffffu);
    const auto high = static_cast<std::uint32_t>(pair.key & 0xffffffffu);
    // Colliders that left the simulation end their pairs at once.
    if (!stillSimulated(pair.a.get(), low) || !stillSimulated(pair.b.get(), high)) continue;
    // Inserted in order because has uses a binary search.
    currentKeys_.insert(std::lower_bound(currentKeys_.begin(), currentKeys_.end(), pair.key), pair.key);
    current_.push_back(pair);
    current_.back().held = true;
  }
}

void ContactTracker::dispatch() {
  // Ends first, so a receiver leaving one volume for the next hears it in that order.
  for (const Pair& pair : previous_)
    if (!has(currentKeys_, pair.key)) deliver(pair, Phase::Exit);
  for (const Pair& pair : current_)
    if (!pair.held) deliver(pair, has(previousKeys_, pair.key) ? Phase::Stay : Phase::Enter);
}

void ContactTracker::deliver(const Pair& pair, Phase phase) {
  // A pair whose collider died ends silently.
  if (!pair.a || !pair.b) return;
  deliverTo(*pair.a, *pair.b, pair, true, phase);
  // Checked again because the first side's callbacks may have destroyed either collider.
  if (pair.a && pair.b) deliverTo(*pair.b, *pair.a, pair, false, phase);
}

// Receivers are copied into a list before a call is made, since a callback may change the
// components being walked. The body's object is added when it is another one; objects between the
// two are not.
void ContactTracker::collectReceivers(Collider& self) {
  receivers_.clear();
  auto collect = [this](const SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
      if (c->isBehaviour()) receivers_.emplace_back(static_cast<Behaviour*>(c.get()));
  };
  collect(self.object());
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->object() != &self.object()) collect(body->object());
}

void ContactTracker::deliverTo(Collider& self, Collider& other, const Pair& pair, bool sideA, Phase phase) {
  collectReceivers(self);
  const Ref<Collider> otherRef(&other);
  if (pair.trigger) {
    for (size_t i = 0; i < receivers_.size(); ++i) {
      const Ref<Behaviour> receiver = receivers_[i];
      Behaviour* r = receiver.get();
      if (!r || !otherRef || !r->object().activeInHierarchy()) continue;
      guardedCall(receiver, [&] {
        switch (phase) {
          case Phase::Enter: r->onTriggerEnter(other); break;
          case Phase::Stay: r->onTriggerStay(other); break;
          case Phase::Exit: r->onTriggerExit(other); break;
        }
      });
    }
    return;
  }
  Collision c;
  c.collider = otherRef;
  c.thisCollider = &self;
  c.rigidbody = other.attachedRigidbody();
  // Stored normals point towards the lower-id collider. The sign makes normal, impulse and
  // velocity relative to the receiver: (0, 1, 0) on one side is (0, -1, 0) on the other.
  const float side = sideA ? 1.0f : -1.0f;
  c.relativeVelocity = pair.relativeVelocity * side;
  // An exit has no current contacts, so points and impulse keep their defaults.
  if (phase != Phase::Exit) {
    c.impulse = pair.impulse * side;
    c.contactCount = pair.count;
    for (int i = 0; i < pair.count; ++i) {
      c.contactPoints[static_cast<size_t>(i)] = pair.points[static_cast<size_t>(i)];
      c.contactPoints[static_cast<size_t>(i)].normal *= side;
    }
  }
  for (size_t i = 0; i < receivers_.size(); ++i) {
    const Ref<Behaviour> receiver = receivers_[i];
    Behaviour* r = receiver.get();
    if (!r || !r->object().activeInHierarchy()) continue;
    guardedCall(receiver, [&] {
      switch (phase) {
        case Phase::Enter: r->onCollisionEnter(c); break;
        case Phase::Stay: r->onCollisionStay(c); break;
        case Phase::Exit: r->onCollisionExit(c); break;
      }
    });
  }
}

}  // namespace engine::detail
