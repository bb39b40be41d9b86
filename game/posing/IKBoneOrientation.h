#pragma once
// One stored bone of a pose snapshot: the object's own world position and
// rotation hold where the effector's bone stood when it was saved.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"

namespace engine {
class BipedIK;
class BipedIKEffector;
class Transform;
}  // namespace engine

namespace vandoly {

class IKBoneOrientation : public engine::Behaviour {
 public:
  engine::BipedEffector type = engine::BipedEffector::Body;
  engine::BipedIKEffector* effector = nullptr;  // owned by `ik`; valid while it lives
  engine::Ref<engine::Transform> bone;
  engine::Ref<engine::BipedIK> ik;  // when unset at start, the enclosing snapshot's

  void onStart() override;
  // Resolves `effector` and `bone` from `ik`.
  void bindToIK(engine::BipedIK* solver);

  void saveBoneOrientation();
  void saveEffectorOrientation();
  void assignToEffector();
  void assignToBone();
  bool isPositionChanged(float variance) const;
  void extend(float) {}
};

}  // namespace vandoly
