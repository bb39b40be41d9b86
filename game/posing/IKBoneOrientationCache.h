#pragma once
// A pose snapshot: one IKBoneOrientation child per effector of the
// character's solver, each holding where that effector's bone stood. IK
// steps keep a target and an origin snapshot of their animation; the
// progress measures the live bones against the target.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"
#include "game/common/Generator.h"

namespace engine {
class BipedIK;
}

namespace vandoly {

class IKBoneOrientation;
class SceneObjectPlaceholder;

class IKBoneOrientationCache : public Generator {
 public:
  engine::Ref<SceneObjectPlaceholder> ikPlaceholer;  // when set, `ik` is re-read from its target every getIK
  engine::Ref<engine::BipedIK> ik;
  // Filled lazily from the children; creating an orientation does not extend it.
  std::vector<engine::Ref<IKBoneOrientation>> orientations;

  void onStart() override { getIK(); }

  engine::BipedIK* getIK();
  // Snapshots the character's current pose into the nine children.
  void generate() override;
  void createType(engine::BipedEffector type);
  // The last child of that type; null when none has it.
  IKBoneOrientation* getCachedOrientation(engine::BipedEffector type);
  void saveBoneOrientations();
  void clear();
  void saveEffectorOrientations();
  void assignToEffectors();
  void assignToBones();
  bool isPositionChanged(float variance);
  void assignBonesToAnimator();

 private:
  // The list with no destroyed entries; refilled from the children when empty.
  void refillWhenEmpty();
};

}  // namespace vandoly
