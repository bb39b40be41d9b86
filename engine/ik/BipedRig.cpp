/*
 * Checks, lists and builds the bone references of a biped. One table pairs each single reference
 * with its content name and drives the emptiness checks, the fault messages, the list of solved
 * bones and the registered fields. The hierarchy pairs point into that table by index, so its rows
 * can't be reordered or inserted without renumbering them. Building from an animator does no
 * checking itself; gaps show up when the rig is tested.
 */
#include "engine/ik/BipedRig.h"

#include <array>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

using Member = Ref<Transform> BipedRig::*;

// The single references with their content names, in field order.
constexpr std::array<std::pair<const char*, Member>, 15> kSingles{{
    {"root", &BipedRig::root},
    {"pelvis", &BipedRig::pelvis},
    {"leftThigh", &BipedRig::leftThigh},
    {"leftCalf", &BipedRig::leftCalf},
    {"leftFoot", &BipedRig::leftFoot},
    {"rightThigh", &BipedRig::rightThigh},
    {"rightCalf", &BipedRig::rightCalf},
    {"rightFoot", &BipedRig::rightFoot},
    {"leftUpperArm", &BipedRig::leftUpperArm},
    {"leftForearm", &BipedRig::leftForearm},
    {"leftHand", &BipedRig::leftHand},
    {"rightUpperArm", &BipedRig::rightUpperArm},
    {"rightForearm", &BipedRig::rightForearm},
    {"rightHand", &BipedRig::rightHand},
    {"head", &BipedRig::head},
}};

// Chains that must run down the hierarchy: {upper, lower} by index in kSingles.
constexpr std::array<std::pair<int, int>, 13> kBelow{{
    {0, 1},                          // pelvis below root
    {1, 2}, {2, 3}, {3, 4},          // left leg
    {1, 5}, {5, 6}, {6, 7},          // right leg
    {0, 8}, {8, 9}, {9, 10},         // left arm
    {0, 11}, {11, 12}, {12, 13},     // right arm
}};

// Strictly below: a bone is not below itself.
bool isBelow(const Transform& lower, const Transform& upper) { return &lower != &upper && lower.isChildOf(upper); }

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

std::string listEntry(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

}  // namespace

// Tests presence only: a bone that was moved elsewhere in the hierarchy still passes here, and
// only problem() notices it.
bool BipedRig::isComplete() const {
  for (auto& [name, member] : kSingles)
    if (!(this->*member)) return false;
  for (auto& bone : spine)
    if (!bone) return false;
  for (auto& bone : eyes)
    if (!bone) return false;
  return true;
}

// The lists are judged by size, so a spine holding a single empty entry already makes the rig
// count as not empty.
bool BipedRig::isEmpty() const {
  for (auto& [name, member] : kSingles)
    if (this->*member) return false;
  return spine.empty() && eyes.empty();
}

// Emptiness is settled for the singles and both lists first, because the hierarchy checks further
// down dereference the bones.
std::string BipedRig::problem() const {
  for (auto& [name, member] : kSingles)
    if (!(this->*member)) return "the rig reference " + quoted(name) + " is empty";
  for (size_t i = 0; i < spine.size(); ++i)
    if (!spine[i]) return "the rig reference " + quoted(listEntry("spine", i)) + " is empty";
  for (size_t i = 0; i < eyes.size(); ++i)
    if (!eyes[i]) return "the rig reference " + quoted(listEntry("eyes", i)) + " is empty";

  auto notBelow = [](const std::string& lower, const std::string& upper) {
    return quoted(lower) + " is not below " + quoted(upper);
  };
  // The pair {2, 3}, for example, requires leftCalf below leftThigh. Upper arms are tested against
  // the root only, so where they join the spine is not checked here.
  for (auto& [upper, lower] : kBelow) {
    const Transform& up = *(this->*kSingles[upper].second);
    const Transform& low = *(this->*kSingles[lower].second);
    if (!isBelow(low, up)) return notBelow(kSingles[lower].first, kSingles[upper].first);
  }
  // The spine runs from the pelvis up to the head.
  std::string previousName = "pelvis";
  // Each entry is compared with the one before it, so a repeated or reversed entry fails: with the
  // chest listed before its parent, the result says "spine[1]" is not below "spine[0]".
  const Transform* previous = pelvis.get();
  for (size_t i = 0; i < spine.size(); ++i) {
    if (!isBelow(*spine[i], *previous)) return notBelow(listEntry("spine", i), previousName);
    previous = spine[i].get();
    previousName = listEntry("spine", i);
  }
  if (!isBelow(*head, *previous)) return notBelow("head", previousName);
  return "";
}

std::vector<Transform*> BipedRig::solvedBones() const {
  std::vector<Transform*> bones;
  // 14 is the 15 single references less the root.
  bones.reserve(14 + spine.size());
  // Starts at 1 to skip the root, which must stay first in the table. Empty references would come
  // out as null pointers, so the rig should be complete before this is called.
  for (size_t i = 1; i < kSingles.size(); ++i) bones.push_back((this->*kSingles[i].second).get());
  for (auto& bone : spine) bones.push_back(bone.get());
  return bones;
}

BipedRig BipedRig::fromAnimator(const Animator& animator) {
  auto bone = [&](HumanBone b) { return Ref<Transform>(animator.getBoneTransform(b)); };
  BipedRig r;
  r.root = &animator.transform();
  r.pelvis = bone(HumanBone::Hips);
  r.leftThigh = bone(HumanBone::LeftUpperLeg);
  r.leftCalf = bone(HumanBone::LeftLowerLeg);
  r.leftFoot = bone(HumanBone::LeftFoot);
  r.rightThigh = bone(HumanBone::RightUpperLeg);
  r.rightCalf = bone(HumanBone::RightLowerLeg);
  r.rightFoot = bone(HumanBone::RightFoot);
  r.leftUpperArm = bone(HumanBone::LeftUpperArm);
  r.leftForearm = bone(HumanBone::LeftLowerArm);
  r.leftHand = bone(HumanBone::LeftHand);
  r.rightUpperArm = bone(HumanBone::RightUpperArm);
  r.rightForearm = bone(HumanBone::RightLowerArm);
  r.rightHand = bone(HumanBone::RightHand);
  r.head = bone(HumanBone::Head);
  // Listed base first, the order problem() demands. Missing bones are skipped rather than stored
  // empty, since an empty entry would make the rig unusable: a map without UpperChest gives Spine,
  // Chest, Neck.
  for (HumanBone b : {HumanBone::Spine, HumanBone::Chest, HumanBone::UpperChest, HumanBone::Neck})
    if (Ref<Transform> t = bone(b)) r.spine.push_back(t);
  for (HumanBone b : {HumanBone::LeftEye, HumanBone::RightEye})
    if (Ref<Transform> t = bone(b)) r.eyes.push_back(t);
  return r;
}

void BipedRig::describe(RecordBuilder<BipedRig>& r) {
  // The table's names become the content keys, so renaming one there changes the key that content
  // must use.
  for (auto& [name, member] : kSingles) r.field(name, member);
  r.field("spine", &BipedRig::spine).field("eyes", &BipedRig::eyes);
}

}  // namespace engine
