/*
 * Builds a small humanoid skeleton for the tests and compares snapshots of its pose. The
 * constructor creates the hero and its bones, after which rig() hands out the same transforms as a
 * BipedRig and bones() as a flat list. Pose::of records the transforms in list order and posesNear
 * compares by index, so two poses only match up if they were taken from the same list.
 */
#include "tests/engine/ik/StickFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine::testing {

StickFigure::StickFigure(World& world) : StandInAnimation(world) {
  hero = SceneObject::create("Hero");
  Transform* root = &hero->transform();
  pelvis = makeBone("Pelvis", root, {0.0f, 1.0f, 0.0f});
  spine = makeBone("Spine", pelvis, {0.0f, 1.2f, 0.0f});
  chest = makeBone("Chest", spine, {0.0f, 1.4f, 0.0f});
  head = makeBone("Head", chest, {0.0f, 1.7f, 0.0f});
  leftUpperArm = makeBone("LeftUpperArm", chest, {-0.2f, 1.45f, 0.0f});
  // The elbow sits 0.05 behind the line from shoulder to hand, and the knees sit 0.05 in front of
  // theirs. This slight bend gives each limb an animated side, which tests without a bend goal
  // depend on.
  leftForearm = makeBone("LeftForearm", leftUpperArm, {-0.5f, 1.45f, -0.05f});
  leftHand = makeBone("LeftHand", leftForearm, {-0.8f, 1.45f, 0.0f});
  rightUpperArm = makeBone("RightUpperArm", chest, {0.2f, 1.45f, 0.0f});
  rightForearm = makeBone("RightForearm", rightUpperArm, {0.5f, 1.45f, -0.05f});
  rightHand = makeBone("RightHand", rightForearm, {0.8f, 1.45f, 0.0f});
  leftThigh = makeBone("LeftThigh", pelvis, {-0.1f, 0.95f, 0.0f});
  leftCalf = makeBone("LeftCalf", leftThigh, {-0.1f, 0.5f, 0.05f});
  leftFoot = makeBone("LeftFoot", leftCalf, {-0.1f, 0.05f, 0.0f});
  rightThigh = makeBone("RightThigh", pelvis, {0.1f, 0.95f, 0.0f});
  rightCalf = makeBone("RightCalf", rightThigh, {0.1f, 0.5f, 0.05f});
  rightFoot = makeBone("RightFoot", rightCalf, {0.1f, 0.05f, 0.0f});
  // Has to come last, because bones() reads all the bone pointers set above.
  holdPose(bones());
}

BipedRig StickFigure::rig() const {
  BipedRig r;
  r.root = &hero->transform();
  r.pelvis = pelvis;
  r.leftThigh = leftThigh;
  r.leftCalf = leftCalf;
  r.leftFoot = leftFoot;
  r.rightThigh = rightThigh;
  r.rightCalf = rightCalf;
  r.rightFoot = rightFoot;
  r.leftUpperArm = leftUpperArm;
  r.leftForearm = leftForearm;
  r.leftHand = leftHand;
  r.rightUpperArm = rightUpperArm;
  r.rightForearm = rightForearm;
  r.rightHand = rightHand;
  r.head = head;
  // Listed from the pelvis upwards, since each spine entry must be below the one before it.
  r.spine = {spine, chest};
  return r;
}

// The position in this list is the bone number in a posesNear failure; bone 6 is the left hand.
// The hero's own transform is left out.
std::vector<Transform*> StickFigure::bones() const {
  return {pelvis, spine, chest, head, leftUpperArm, leftForearm, leftHand, rightUpperArm, rightForearm,
          rightHand, leftThigh, leftCalf, leftFoot, rightThigh, rightCalf, rightFoot};
}

// Local values are stored, so a bone that is merely carried along by its parent counts as
// unchanged.
Pose Pose::of(const std::vector<Transform*>& bones) {
  Pose p;
  for (Transform* t : bones) {
    p.positions.push_back(t->localPosition());
    p.rotations.push_back(t->localRotation());
  }
  return p;
}

::testing::AssertionResult posesNear(const Pose& a, const Pose& b, float tolerance) {
  // Runs over the bones of a, so b must hold at least as many.
  for (size_t i = 0; i < a.positions.size(); ++i) {
    const Vec3 d = a.positions[i] - b.positions[i];
    if (std::fabs(d.x) > tolerance || std::fabs(d.y) > tolerance || std::fabs(d.z) > tolerance)
      return ::testing::AssertionFailure() << "bone " << i << " moved by (" << d.x << ", " << d.y << ", " << d.z << ")";
    const Quat& p = a.rotations[i];
    const Quat& q = b.rotations[i];
    // q and -q describe the same rotation, hence the absolute value. 1 - |dot| is not an angle: a
    // turn of 10 degrees gives only about 0.004.
    const float dot = std::fabs(p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w);
    if (1.0f - dot > tolerance) return ::testing::AssertionFailure() << "bone " << i << " turned (|dot| " << dot << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
