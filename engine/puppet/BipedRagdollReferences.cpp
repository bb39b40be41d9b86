/*
 * Gives the named bone fields a numbered view, so that other code can loop over limbs. One table
 * of names and member pointers serves lookup by number, naming and serialization, while a second
 * table maps limbs to humanoid bones when the references are filled from an animator.
 */
#include "engine/puppet/BipedRagdollReferences.h"

#include <array>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

using Slot = Ref<Transform> BipedRagdollReferences::*;

// The position in this table is the limb number, so reordering rows changes what each number means
// to the ragdoll builder. The strings are the serialized keys; renaming one changes the content
// format.
constexpr std::array<std::pair<const char*, Slot>, BipedRagdollReferences::kCount> kSlots{{
    {"root", &BipedRagdollReferences::root},
    {"hips", &BipedRagdollReferences::hips},
    {"spine", &BipedRagdollReferences::spine},
    {"chest", &BipedRagdollReferences::chest},
    {"head", &BipedRagdollReferences::head},
    {"leftUpperLeg", &BipedRagdollReferences::leftUpperLeg},
    {"leftLowerLeg", &BipedRagdollReferences::leftLowerLeg},
    {"leftFoot", &BipedRagdollReferences::leftFoot},
    {"rightUpperLeg", &BipedRagdollReferences::rightUpperLeg},
    {"rightLowerLeg", &BipedRagdollReferences::rightLowerLeg},
    {"rightFoot", &BipedRagdollReferences::rightFoot},
    {"leftUpperArm", &BipedRagdollReferences::leftUpperArm},
    {"leftLowerArm", &BipedRagdollReferences::leftLowerArm},
    {"leftHand", &BipedRagdollReferences::leftHand},
    {"rightUpperArm", &BipedRagdollReferences::rightUpperArm},
    {"rightLowerArm", &BipedRagdollReferences::rightLowerArm},
    {"rightHand", &BipedRagdollReferences::rightHand},
}};

// The humanoid bone of each limb after the root.
constexpr std::array<HumanBone, BipedRagdollReferences::kCount - 1> kHumanBones{
    HumanBone::Hips,          HumanBone::Spine,         HumanBone::Chest,        HumanBone::Head,
    HumanBone::LeftUpperLeg,  HumanBone::LeftLowerLeg,  HumanBone::LeftFoot,     HumanBone::RightUpperLeg,
    HumanBone::RightLowerLeg, HumanBone::RightFoot,     HumanBone::LeftUpperArm, HumanBone::LeftLowerArm,
    HumanBone::LeftHand,      HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand};

}  // namespace

// Returns the reference itself so that callers can assign it, and null for a number out of range.
// Callers that dereference the result directly must keep limb within 0..16.
Ref<Transform>* BipedRagdollReferences::slot(int limb) {
  return limb >= 0 && limb < kCount ? &(this->*kSlots[static_cast<size_t>(limb)].second) : nullptr;
}

Transform* BipedRagdollReferences::bone(int limb) const {
  return limb >= 0 && limb < kCount ? (this->*kSlots[static_cast<size_t>(limb)].second).get() : nullptr;
}

std::string_view BipedRagdollReferences::name(int limb) {
  return limb >= 0 && limb < kCount ? kSlots[static_cast<size_t>(limb)].first : "";
}

BipedRagdollReferences BipedRagdollReferences::fromAnimator(const Animator& animator) {
  BipedRagdollReferences r;
  r.root = &animator.transform();
  // The humanoid table has no root entry, so index i fills limb i + 1: index 4, LeftUpperLeg, goes
  // to limb 5, leftUpperLeg.
  for (size_t i = 0; i < kHumanBones.size(); ++i) *r.slot(static_cast<int>(i) + 1) = animator.getBoneTransform(kHumanBones[i]);
  // The upper chest is a fallback only; when the map has both, Chest is kept and the upper chest
  // gets no slot.
  if (!r.chest) r.chest = animator.getBoneTransform(HumanBone::UpperChest);
  return r;
}

void BipedRagdollReferences::describe(RecordBuilder<BipedRagdollReferences>& r) {
  for (auto& [name, slot] : kSlots) r.field(name, slot);
}

}  // namespace engine
