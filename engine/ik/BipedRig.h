#pragma once
// The bones a biped solver works on. Field names are the content keys.
//
//   root        the character's own transform (the body effector's bone); the
//               solver reads it and never moves it
//   pelvis      the hips: moved by the body, thigh and pull offsets
//   thighs, calves, feet          the legs, each below the one before
//   upper arms, forearms, hands   the arms, each below the one before
//   head        below the last spine bone (or the pelvis without a spine)
//   spine       base first; bent to carry the shoulders and the head; may be
//               empty (the shoulder and head effectors then do nothing). The
//               shoulders bend only the leading bones that carry both upper
//               arms, so a neck may be listed last
//   eyes        optional; carried by the head
//
// A rig is usable when every single reference is set, the lists hold no empty
// entry and each chain runs down the hierarchy (`problem()` names the first
// fault).
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Animator;

struct BipedRig {
  Ref<Transform> root;
  Ref<Transform> pelvis;
  Ref<Transform> leftThigh;
  Ref<Transform> leftCalf;
  Ref<Transform> leftFoot;
  Ref<Transform> rightThigh;
  Ref<Transform> rightCalf;
  Ref<Transform> rightFoot;
  Ref<Transform> leftUpperArm;
  Ref<Transform> leftForearm;
  Ref<Transform> leftHand;
  Ref<Transform> rightUpperArm;
  Ref<Transform> rightForearm;
  Ref<Transform> rightHand;
  Ref<Transform> head;
  std::vector<Ref<Transform>> spine;
  std::vector<Ref<Transform>> eyes;

  // Every single reference set and every list entry alive: the cheap check a
  // solver runs each frame.
  bool isComplete() const;
  // The first fault as a sentence naming the reference ("the rig reference
  // \"leftForearm\" is empty", "\"leftHand\" is not below \"leftForearm\""),
  // or "" for a usable rig.
  std::string problem() const;
  // True when no reference at all is set (a rig still to be built).
  bool isEmpty() const;

  // The bones the solver writes (pelvis, spine, head, limbs), for AnimatedPose.
  std::vector<Transform*> solvedBones() const;

  bool operator==(const BipedRig&) const = default;

  // From an animator's humanoid bone map: root = the animator's transform,
  // pelvis = Hips, thighs/calves/feet = Upper/LowerLeg/Foot, upper arms/
  // forearms/hands = Upper/LowerArm/Hand, head = Head, spine = Spine, Chest,
  // UpperChest and Neck (those the map names), eyes = Left/RightEye. A bone
  // the map lacks stays empty, so problem() names it.
  static BipedRig fromAnimator(const Animator& animator);

  static void describe(RecordBuilder<BipedRig>& r);
};

}  // namespace engine
