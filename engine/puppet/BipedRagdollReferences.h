#pragma once
// The 17 bones a biped ragdoll is built on, in the order the game numbers its
// limbs: root 0, hips 1, spine 2, chest 3, head 4, left upper leg 5, left lower
// leg 6, left foot 7, right upper leg 8, right lower leg 9, right foot 10, left
// upper arm 11, left lower arm 12, left hand 13, right upper arm 14, right lower
// arm 15, right hand 16. Field names are the content keys.
#include <string_view>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Animator;

struct BipedRagdollReferences {
  static constexpr int kCount = 17;

  Ref<Transform> root;
  Ref<Transform> hips;
  Ref<Transform> spine;
  Ref<Transform> chest;
  Ref<Transform> head;
  Ref<Transform> leftUpperLeg;
  Ref<Transform> leftLowerLeg;
  Ref<Transform> leftFoot;
  Ref<Transform> rightUpperLeg;
  Ref<Transform> rightLowerLeg;
  Ref<Transform> rightFoot;
  Ref<Transform> leftUpperArm;
  Ref<Transform> leftLowerArm;
  Ref<Transform> leftHand;
  Ref<Transform> rightUpperArm;
  Ref<Transform> rightLowerArm;
  Ref<Transform> rightHand;

  // The bone of a limb number (0..16); null outside that range or when unset.
  Transform* bone(int limb) const;
  Ref<Transform>* slot(int limb);
  // The content name of a limb number ("leftLowerLeg"), "" outside 0..16.
  static std::string_view name(int limb);

  // From an animator's humanoid bone map: root = the animator's transform,
  // hips = Hips, spine = Spine, chest = Chest (UpperChest when the map names
  // no chest), head = Head, legs = Upper/LowerLeg/Foot, arms =
  // Upper/LowerArm/Hand. Bones the map lacks stay empty.
  static BipedRagdollReferences fromAnimator(const Animator& animator);

  bool operator==(const BipedRagdollReferences&) const = default;
  static void describe(RecordBuilder<BipedRagdollReferences>& r);
};

}  // namespace engine
