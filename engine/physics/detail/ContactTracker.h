#pragma once
// Turns the simulation's contact manifolds into Enter, Stay and Exit
// callbacks per pair of colliders. scan() runs right after a step and reads
// only simulation data; dispatch() then calls the behaviours, which may do
// anything (destroy, disable, move, query) without disturbing the walk.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {
class Behaviour;
}

namespace engine::detail {

class ContactTracker {
 public:
  void scan(btCollisionDispatcher& dispatcher);
  void dispatch();

 private:
  enum class Phase { Enter, Stay, Exit };

  // Two colliders in touch; `a` has the lower id (ids stay below 2^31, so
  // the key's top bit is free to tell triggers from solid contacts). Points
  // and normals are from a's side (normals from b towards a).
  struct Pair {
    std::uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    int count = 0;
    std::array<ContactPoint, Collision::kMaxContacts> points{};
    Vec3 relativeVelocity{0.0f};  // b's velocity minus a's
    Vec3 impulse{0.0f};           // on a
    // The simulation now and then drops the points of a body's collider for
    // a step while it rests on something (a child of a body with several
    // colliders). Such pairs end only when they are missing twice running;
    // meanwhile they are held, and hear nothing.
    bool ofCompound = false;
    bool held = false;
  };

  void holdMissingPairs();
  Pair& pairFor(Collider& a, Collider& b, bool trigger, bool ofCompound, bool& flipped);
  void addPoint(Pair& pair, const btManifoldPoint& point, bool flipped);
  void deliver(const Pair& pair, Phase phase);
  void deliverTo(Collider& self, Collider& other, const Pair& pair, bool sideA, Phase phase);
  void collectReceivers(Collider& self);

  static bool has(const std::vector<std::uint64_t>& keys, std::uint64_t key);

  // Pairs in the order the simulation listed them, and their keys sorted.
  // Two single colliders meet in one manifold only, so only the pairs of
  // several-collider bodies are looked up while scanning (compoundPairs_).
  std::vector<Pair> current_;
  std::vector<Pair> previous_;
  std::vector<std::uint64_t> currentKeys_;
  std::vector<std::uint64_t> previousKeys_;
  std::vector<std::uint32_t> compoundPairs_;
  std::vector<Ref<Behaviour>> receivers_;  // reused by every delivery
};

}  // namespace engine::detail
