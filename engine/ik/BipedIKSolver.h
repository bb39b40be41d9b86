#pragma once
// One solve of a BipedIK on its (usable) rig, as named stages; see BipedIK.h
// for what each stage does. Built on the stack for one frame: it holds raw
// bone pointers that are only valid while the rig is.
#include <array>

#include "engine/core/Transform.h"
#include "engine/ik/BipedEffector.h"
#include "engine/math/Types.h"

namespace engine {

class BipedIK;
class BipedIKEffector;

class BipedIKSolver {
 public:
  explicit BipedIKSolver(BipedIK& ik);
  void run();

 private:
  struct Limb {
    Transform* upper;
    Transform* middle;
    Transform* end;
    BipedEffector rootEffector;  // shoulder or thigh
    BipedEffector endEffector;   // hand or foot
    Quat animatedEndRotation = identityRotation();
    float length = 0.0f;  // upper plus lower bone, from the animated pose
  };
  using LimbPair = std::array<int, 2>;  // limb indexes: the arms or the legs

  // Each effector's position and rotation weight with the overall weight in.
  float positionWeight(BipedEffector e) const;
  float rotationWeight(BipedEffector e) const;
  const BipedIKEffector& effector(BipedEffector e) const;
  static float length(const Limb& limb);

  void readAnimation();
  Vec3 bodyOffset() const;
  // The weighted mean of the pair's root effectors' offsets from their upper
  // bones (shoulders or thighs).
  Vec3 rootEffectorShift(LimbPair pair) const;
  // How far the pair's limbs, their upper bones moved by `offset`, fall short
  // of their end effectors, by reach.
  Vec3 reachShortfall(LimbPair pair, const Vec3& offset) const;
  Vec3 pullOffset(const Vec3& offset) const;
  void moveBody();
  void bendSpine();
  Vec3 shoulderMiddle() const;
  Vec3 shoulderShift() const;
  Vec3 headShift() const;
  // Bends the first `spineBones` spine bones so that the world point
  // `carried()` returns (carried by the last of them) moves by `shift`.
  template <typename Carried>
  void bendSpineToward(size_t spineBones, const Vec3& shift, Carried carried);
  void solveLimb(int index);
  Vec3 defaultBendSide(int index) const;

  BipedIK& ik_;
  float weight_;
  Transform* root_;
  Transform* pelvis_;
  Transform* head_;
  std::array<Limb, 4> limbs_;
  Quat animatedHeadRotation_ = identityRotation();
  Vec3 bodyEffectorOffset_{0.0f};
};

}  // namespace engine
