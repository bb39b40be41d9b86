/*
 * Builds the stick figure as a scene: a box floor, a character object, a hero below it and sixteen
 * bones below the hero. The constructor fills the public pointers from parent to child, since a
 * bone needs its parent's transform to exist, and hands the finished list to holdPose. After that,
 * references() gives the skeleton by role for the ragdoll builder, and bones() gives it as a flat
 * list in the order the tests compare with the puppet's muscles. Physics settings are put back to
 * their defaults on both construction and destruction.
 */
#include "tests/engine/puppet/PuppetFigure.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace engine::testing {

PuppetFigure::PuppetFigure(World& world) : StandInAnimation(world) {
  Physics::restoreDefaults();
  world.clock().frameTime = 0.02f;
  floor = SceneObject::create("Floor");
  floor->transform().setPosition({0.0f, -0.5f, 0.0f});
  // The box is 1 high and centred at y = -0.5, so its top lies at -0.5 + 0.5 = 0, just under the
  // feet at 0.08.
  floor->addComponent<BoxCollider>()->setSize(Vec3(20.0f, 1.0f, 20.0f));

  character = SceneObject::create("Character");
  hero = SceneObject::create("Hero", &character->transform());
  // Bone positions are in world space, not relative to the parent: the head is given 1.65 under a
  // chest at 1.4 and ends up at y = 1.65.
  hips = makeBone("Hips", &hero->transform(), {0.0f, 1.0f, 0.0f});
  spine = makeBone("Spine", hips, {0.0f, 1.2f, 0.0f});
  chest = makeBone("Chest", spine, {0.0f, 1.4f, 0.0f});
  head = makeBone("Head", chest, {0.0f, 1.65f, 0.0f});
  leftUpperArm = makeBone("LeftUpperArm", chest, {-0.2f, 1.45f, 0.0f});
  leftLowerArm = makeBone("LeftLowerArm", leftUpperArm, {-0.45f, 1.45f, 0.0f});
  leftHand = makeBone("LeftHand", leftLowerArm, {-0.7f, 1.45f, 0.0f});
  rightUpperArm = makeBone("RightUpperArm", chest, {0.2f, 1.45f, 0.0f});
  rightLowerArm = makeBone("RightLowerArm", rightUpperArm, {0.45f, 1.45f, 0.0f});
  rightHand = makeBone("RightHand", rightLowerArm, {0.7f, 1.45f, 0.0f});
  leftUpperLeg = makeBone("LeftUpperLeg", hips, {-0.1f, 0.95f, 0.0f});
  leftLowerLeg = makeBone("LeftLowerLeg", leftUpperLeg, {-0.1f, 0.5f, 0.02f});
  leftFoot = makeBone("LeftFoot", leftLowerLeg, {-0.1f, 0.08f, 0.0f});
  rightUpperLeg = makeBone("RightUpperLeg", hips, {0.1f, 0.95f, 0.0f});
  rightLowerLeg = makeBone("RightLowerLeg", rightUpperLeg, {0.1f, 0.5f, 0.02f});
  rightFoot = makeBone("RightFoot", rightLowerLeg, {0.1f, 0.08f, 0.0f});
  // This has to stay last: bones() reads the pointers assigned above, and they hold no value
  // before that.
  holdPose(bones());
}

// Physics settings are static and outlive the figure, so a test that changes gravity would
// otherwise pass its change on to the next one.
PuppetFigure::~PuppetFigure() { Physics::restoreDefaults(); }

// The root is the hero's transform, not the character's. With it in front, a bone's index here is
// one higher than in bones(): the head is bone 4 here and entry 3 there.
BipedRagdollReferences PuppetFigure::references() const {
  BipedRagdollReferences r;
  r.root = &hero->transform();
  r.hips = hips;
  r.spine = spine;
  r.chest = chest;
  r.head = head;
  r.leftUpperLeg = leftUpperLeg;
  r.leftLowerLeg = leftLowerLeg;
  r.leftFoot = leftFoot;
  r.rightUpperLeg = rightUpperLeg;
  r.rightLowerLeg = rightLowerLeg;
  r.rightFoot = rightFoot;
  r.leftUpperArm = leftUpperArm;
  r.leftLowerArm = leftLowerArm;
  r.leftHand = leftHand;
  r.rightUpperArm = rightUpperArm;
  r.rightLowerArm = rightLowerArm;
  r.rightHand = rightHand;
  return r;
}

// Trunk first, then left leg, right leg, left arm and right arm, parents before children. Tests
// rely on the positions, such as 3 for the head and 11 for the left lower arm, so a reorder breaks
// them.
std::vector<Transform*> PuppetFigure::bones() const {
  return {hips,         spine,        chest,        head,          leftUpperLeg,  leftLowerLeg,
          leftFoot,     rightUpperLeg, rightLowerLeg, rightFoot,    leftUpperArm,  leftLowerArm,
          leftHand,     rightUpperArm, rightLowerArm, rightHand};
}

}  // namespace engine::testing
