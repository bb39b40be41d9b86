#pragma once
// A head target for a biped solver, on an object of its own: while live, the
// position of its object is where the solver bends the spine to bring the
// head, by positionWeight (times the solver's overall weight).
//
//   ik              the solver whose head this drags; none: the first BipedIK
//                   on this object or above it, taken on activation
//   positionWeight  0..1                                          default 1
//
// Deactivate the object (or disable the component) to let the head go.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class BipedIK;
struct BipedRig;
class Transform;

class BipedHeadEffector : public Behaviour {
 public:
  Ref<BipedIK> ik;

  float positionWeight() const { return positionWeight_; }
  void setPositionWeight(float weight);

  // The solver's rig (for the head bone), or null without a solver.
  const BipedRig* references() const;
  Transform* headBone() const;

  void onActivate() override;
  void onDeactivate() override;

  static void describe(TypeBuilder<BipedHeadEffector>& t);

 private:
  float positionWeight_ = 1.0f;
  Ref<BipedIK> registeredWith_;
};

}  // namespace engine
