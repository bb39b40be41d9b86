// One full-body solve of a sample biped per frame (all nine effectors pulling,
// bend goals, spine and pull) and one FABRIK solve of a 10-bone chain, against
// the baseline of a two-bone analytic solve of the same four limbs alone. The
// ratios are what the full solver and the chain cost per frame over the
// cheapest limb solve.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ik/BipedIK.h"
#include "engine/ik/FABRIKChain.h"
#include "engine/ik/TwoBoneSolver.h"
#include "engine/log/Log.h"
#include "engine/runtime/World.h"

namespace {

using engine::Transform;
using engine::Vec3;

// Positions are in world space, not relative to the parent: the hand and the forearm above it are
// both given at a height of 1.45. The parent may be null, as it is for the elbow goal.
Transform* bone(const char* name, Transform* parent, const Vec3& position) {
  Transform& t = engine::SceneObject::create(name, parent)->transform();
  t.setPosition(position);
  return &t;
}

// A slow circle of radius 0.1 so every frame solves something new.
Vec3 wiggle(long frame) {
  // One frame is one degree, turned into radians, and the path repeats after 360 frames. At frame
  // 90 the result is about (0, 0.1, 0); z swings twice per round.
  const float a = static_cast<float>(frame % 360) * 0.0174533f;
  return {0.1f * std::cos(a), 0.1f * std::sin(a), 0.05f * std::sin(2.0f * a)};
}

// A humanoid of 20 bones: three spine bones and a neck, limbs slightly bent.
struct SampleCharacter {
  // Declared first, so it is made before the bones and destroyed after the other members.
  engine::World world;
  Transform* root;
  engine::BipedRig rig;
  // Three bones per limb from the upper joint to the end, in the order left arm, right arm, left
  // leg, right leg. TwoBoneLimbs finds a limb at index limb * 3, and rest runs parallel to this
  // list.
  std::vector<Transform*> limbBones;
  std::vector<engine::Quat> rest;

  SampleCharacter() {
    engine::Log::setConsoleOutput(false);
    world.createScene("Bench");
    root = &engine::SceneObject::create("Hero")->transform();
    Transform* hips = bone("Hips", root, {0, 1.0f, 0});
    Transform* spine = bone("Spine", hips, {0, 1.15f, 0});
    Transform* chest = bone("Chest", spine, {0, 1.3f, 0});
    Transform* upperChest = bone("UpperChest", chest, {0, 1.42f, 0});
    Transform* neck = bone("Neck", upperChest, {0, 1.55f, 0});
    rig.root = root;
    rig.pelvis = hips;
    rig.spine = {spine, chest, upperChest, neck};
    rig.head = bone("Head", neck, {0, 1.65f, 0});
    rig.leftUpperArm = bone("LeftUpperArm", upperChest, {-0.2f, 1.45f, 0});
    // The elbows sit 0.04 behind the line of the arm and the knees 0.04 in front of the leg, which
    // agrees with the bend directions TwoBoneLimbs passes: -z for arms, +z for legs.
    rig.leftForearm = bone("LeftForearm", rig.leftUpperArm.get(), {-0.48f, 1.45f, -0.04f});
    rig.leftHand = bone("LeftHand", rig.leftForearm.get(), {-0.75f, 1.45f, 0});
    rig.rightUpperArm = bone("RightUpperArm", upperChest, {0.2f, 1.45f, 0});
    rig.rightForearm = bone("RightForearm", rig.rightUpperArm.get(), {0.48f, 1.45f, -0.04f});
    rig.rightHand = bone("RightHand", rig.rightForearm.get(), {0.75f, 1.45f, 0});
    rig.leftThigh = bone("LeftThigh", hips, {-0.1f, 0.95f, 0});
    rig.leftCalf = bone("LeftCalf", rig.leftThigh.get(), {-0.1f, 0.5f, 0.04f});
    rig.leftFoot = bone("LeftFoot", rig.leftCalf.get(), {-0.1f, 0.06f, 0});
    rig.rightThigh = bone("RightThigh", hips, {0.1f, 0.95f, 0});
    rig.rightCalf = bone("RightCalf", rig.rightThigh.get(), {0.1f, 0.5f, 0.04f});
    rig.rightFoot = bone("RightFoot", rig.rightCalf.get(), {0.1f, 0.06f, 0});
    for (auto* t : {rig.leftUpperArm.get(), rig.leftForearm.get(), rig.leftHand.get(), rig.rightUpperArm.get(),
                    rig.rightForearm.get(), rig.rightHand.get(), rig.leftThigh.get(), rig.leftCalf.get(),
                    rig.leftFoot.get(), rig.rightThigh.get(), rig.rightCalf.get(), rig.rightFoot.get()}) {
      limbBones.push_back(t);
      // Taken once the whole skeleton is placed, so this is the pose TwoBoneLimbs returns to.
      rest.push_back(t->localRotation());
    }
  }

  // Reachable targets for the four limb ends, in BipedLimbChain order.
  std::array<Vec3, 4> limbTargets(long frame) const {
    // The left limbs add the offset and the right ones subtract it, so the two sides move in
    // opposite directions.
    const Vec3 w = wiggle(frame);
    return {Vec3(-0.55f, 1.25f, 0.25f) + w, Vec3(0.55f, 1.3f, 0.2f) - w, Vec3(-0.12f, 0.15f, 0.2f) + w,
            Vec3(0.12f, 0.1f, -0.1f) - w};
  }
};

void TwoBoneLimbs(benchmark::State& state) {
  SampleCharacter c;
  long frame = 0;
  for (auto _ : state) {
    // Start from the same pose each frame, as the full solver does.
    for (size_t i = 0; i < c.limbBones.size(); ++i) c.limbBones[i]->setLocalRotation(c.rest[i]);
    const auto targets = c.limbTargets(frame++);
    for (size_t limb = 0; limb < 4; ++limb) {
      // Points at three consecutive entries: limb 2 starts at index 6 and gets the left thigh,
      // calf and foot.
      Transform** b = &c.limbBones[limb * 3];
      engine::ik::solveTwoBone(*b[0], *b[1], *b[2], targets[limb], limb < 2 ? Vec3(0, 0, -1) : Vec3(0, 0, 1));
    }
  }
  benchmark::DoNotOptimize(c.rig.leftHand->position());
}

void FullBodySolve(benchmark::State& state) {
  SampleCharacter c;
  auto* ik = c.root->object().addComponent<engine::BipedIK>();
  // The rig is handed over before the limbs and effectors are asked for and set up.
  ik->setReferences(c.rig);
  // Made without a parent, so the goal stays where it is while the solver moves the skeleton.
  Transform* elbowGoal = bone("ElbowGoal", nullptr, {-0.4f, 1.4f, -1.0f});
  ik->limb(engine::BipedLimbChain::LeftArm)->setBendGoal(elbowGoal, 0.5f);
  for (int e = 0; e < engine::kBipedEffectorCount; ++e) {
    engine::BipedIKEffector* effector = ik->effector(static_cast<engine::BipedEffector>(e));
    effector->pinToBone(1.0f, 0.5f);
  }
  // Has to keep the order of limbTargets, because the loop below pairs the two by index.
  const std::array<engine::BipedEffector, 4> ends{engine::BipedEffector::LeftHand, engine::BipedEffector::RightHand,
                                                 engine::BipedEffector::LeftFoot, engine::BipedEffector::RightFoot};
  long frame = 0;
  for (auto _ : state) {
    const auto targets = c.limbTargets(frame);
    for (size_t limb = 0; limb < 4; ++limb) ik->effector(ends[limb])->setPosition(targets[limb]);
    ik->effector(engine::BipedEffector::Body)->setPosition(wiggle(frame) * 0.5f);
    ik->effector(engine::BipedEffector::LeftShoulder)->setPosition(Vec3(-0.2f, 1.45f, 0.05f) + wiggle(frame) * 0.3f);
    // Raised only after the last target is set, so the limbs, body and shoulder use the same
    // moment of the circle.
    ++frame;
    // Called directly, without a world step, so the frame loop's cost is not part of the time.
    ik->solve();
  }
  benchmark::DoNotOptimize(c.rig.leftHand->position());
}

void Fabrik10Bones(benchmark::State& state) {
  SampleCharacter c;
  std::vector<engine::Ref<Transform>> bones;
  Transform* parent = c.root;
  for (int i = 0; i < 10; ++i) {
    // Each bone becomes the parent of the next. They lie in a straight line from z = -0.1 to z =
    // -1.0, 0.1 apart, which makes the chain 0.9 long.
    parent = bone("Tail", parent, {0, 1.0f, -0.1f - 0.1f * static_cast<float>(i)});
    bones.push_back(parent);
  }
  auto* chain = c.root->object().addComponent<engine::FABRIKChain>();
  chain->setBones(bones);
  long frame = 0;
  for (auto _ : state) {
    // The circle here has a radius of 0.2. Its centre is about 0.71 from the first bone, within
    // the chain's length, so the chain has to bend to meet it.
    chain->setTargetPosition(Vec3(0.3f, 1.4f, -0.6f) + wiggle(frame++) * 2.0f);
    chain->solve();
  }
  benchmark::DoNotOptimize(bones.back()->position());
}

}  // namespace

BENCHMARK(TwoBoneLimbs)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullBodySolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(Fabrik10Bones)->Unit(benchmark::kMicrosecond);
// The library's own main prints the three times without ratios; TwoBoneLimbs is the one to divide
// by.
BENCHMARK_MAIN();
