#pragma once
// Frames the hands and feet (and, with includeHead, the heads) of the
// characters of the enclosing level: of every active animator on the level
// and below it, then of every active ragdoll puppet below it, or of the
// animators in optionalAnimatorList alone when that is not empty. Bones are
// found below each character by exact object name, up to ten levels deep; a
// character whose rig names its bones otherwise adds nothing. A bone is never
// framed twice, even when it was already a kept target.
//
// Runs on activation, or at the end of the activation frame with
// waitUntilEndOfFrame (after the frame's animation has placed the bones);
// generate() runs it again on demand.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "game/common/Generator.h"

namespace vandoly {

class AssignAllActiveAnimatorLimbsToCameraMultiTarget : public Generator {
 public:
  static constexpr int kCharacterDepth = 5;  // characters below the level
  static constexpr int kBoneDepth = 10;      // bones below a character

  std::string leftFootLimbName = "rig:LeftFoot";
  std::string rightFootLimbName = "rig:RightFoot";
  std::string leftHandLimbName = "rig:LeftHand";
  std::string rightHandLimbName = "rig:RightHand";
  std::string headName = "rig:Head";
  bool keepExistingTargets = false;
  bool includeHead = false;
  bool waitUntilEndOfFrame = false;
  std::vector<engine::Ref<engine::Animator>> optionalAnimatorList;

  void generate() override { findAndAssignLimbs(); }
  void findAndAssignLimbs();
  // Appends the limb bones found below `character` that `list` lacks.
  void addSceneObjects(std::vector<engine::Ref<engine::SceneObject>>& list, const engine::Transform& character) const;

  void onActivate() override;

 private:
  // The characters whose limbs are framed, in search order.
  std::vector<const engine::Transform*> characters() const;
  engine::Routine doAssignAtEndOfFrame();
};

}  // namespace vandoly
