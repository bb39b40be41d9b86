#pragma once
// Frames what a character's full-body IK pulls: the bones of the listed
// effectors in list order or, with assignControlPoints, the control points
// of the enclosing level's active IK guide points (up to five levels below
// it) that drive one of those effectors of this `ik`, in guide-point order.
// Runs once from a routine on activation, at the end of that frame with
// assignAtEndOfFrame (so guide points made that frame are found).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/BipedEffector.h"
#include "engine/runtime/Routine.h"

namespace engine {
class BipedIK;
}

namespace vandoly {

class AssignIKEffectorsToCameraMultiTarget : public engine::Behaviour {
 public:
  static constexpr int kGuidePointDepth = 5;

  std::vector<engine::BipedEffector> effectors;
  bool keepExistingTargets = false;
  engine::Ref<engine::BipedIK> ik;
  bool assignAtEndOfFrame = true;
  bool assignControlPoints = false;

  void onActivate() override;

 private:
  engine::Routine doAssign();
  void assign();
  void addEffectorBones(std::vector<engine::Ref<engine::SceneObject>>& list) const;
  void addControlPoints(std::vector<engine::Ref<engine::SceneObject>>& list) const;
};

}  // namespace vandoly
