#pragma once
// A FABRIK chain: bends a chain of bones (a tail, a trunk, a rope) so that its
// tip reaches a target, every frame in the IK phase, after the biped solvers.
//
// In:
//   bones           base first, tip last; each below the one before. At least
//                   two. setBones re-initialises.
//   targetPosition  world target for the tip. Until first written it is the
//                   tip's position when the chain binds, so a new chain holds
//                   its pose.
//   positionWeight  0..1: 0 leaves the animation, 1 puts the tip on the
//                   target (as far as the chain reaches)         default 1
//   iterations      passes per frame, at least 1                  default 10
//   tolerance       tip-to-target distance that ends the passes   default 0.001
// Out: the bones' rotations (the base stays where the animation put it; bone
// lengths are kept). A target out of reach lays the chain straight toward it.
//
// Bad input: an empty, destroyed or misplaced bone switches the chain off with
// one logged error naming it; non-finite targets and weights are refused.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/AnimatedPose.h"

namespace engine {

class FABRIKChain : public Behaviour {
 public:
  int iterations = 10;
  float tolerance = 0.001f;

  const std::vector<Ref<Transform>>& bones() const { return bones_; }
  void setBones(const std::vector<Ref<Transform>>& bones);
  // First and last bone; null while the chain has none.
  Transform* baseBone() const;
  Transform* tipBone() const;
  bool isReady() const { return ready_; }

  const Vec3& targetPosition() const { return target_; }
  void setTargetPosition(const Vec3& target);
  float positionWeight() const { return positionWeight_; }
  void setPositionWeight(float weight);

  // One solve of this frame; the IK phase calls it.
  void solve();

  void onActivate() override;
  void onDeactivate() override;

  static void describe(TypeBuilder<FABRIKChain>& t);

 private:
  bool ensureChain();
  std::string problem() const;

  std::vector<Ref<Transform>> bones_;
  Vec3 target_{0.0f};
  bool targetSet_ = false;
  float positionWeight_ = 1.0f;

  AnimatedPose pose_;
  bool checked_ = false;
  bool ready_ = false;
  std::string reportedProblem_;
  // Scratch kept to spare allocations per frame.
  std::vector<Transform*> raw_;
  std::vector<Vec3> points_;
  std::vector<float> lengths_;
};

}  // namespace engine
