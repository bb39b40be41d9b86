// A 17-muscle ragdoll puppet (a biped and a tail) standing pinned to its
// animation, one physics step per frame, against the same 17 bodies without
// joints or puppet (awake, drifting), stepped alike. The ratio is what the
// joints, pins, drives and the mapping onto the bones add to the simulation.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/BipedRagdollBuilder.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/runtime/World.h"

namespace {

using engine::Transform;
using engine::Vec3;

Transform* bone(const char* name, Transform* parent, const Vec3& position) {
  Transform& t = engine::SceneObject::create(name, parent)->transform();
  t.setPosition(position);
  return &t;
}

// Builds the floor, the skeleton and the puppet in one go, so both benchmarks start from the same
// bodies; the baseline then strips its copy down.
struct Stage {
  engine::World world;
  engine::RagdollPuppet* puppet = nullptr;

  Stage() {
    engine::Log::setConsoleOutput(false);
    // These settings are reached without a world, so they are reset before the scene is built.
    engine::Physics::restoreDefaults();
    world.clock().frameTime = 0.02f;
    world.createScene("Bench");
    engine::SceneObject* floor = engine::SceneObject::create("Floor");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<engine::BoxCollider>()->setSize(Vec3(20, 1, 20));

    Transform* character = &engine::SceneObject::create("Character")->transform();
    engine::BipedRagdollReferences r;
    r.root = bone("Hero", character, {0, 0, 0});
    r.hips = bone("Hips", r.root.get(), {0, 1.0f, 0});
    r.spine = bone("Spine", r.hips.get(), {0, 1.2f, 0});
    r.chest = bone("Chest", r.spine.get(), {0, 1.4f, 0});
    r.head = bone("Head", r.chest.get(), {0, 1.65f, 0});
    r.leftUpperArm = bone("LeftUpperArm", r.chest.get(), {-0.2f, 1.45f, 0});
    r.leftLowerArm = bone("LeftLowerArm", r.leftUpperArm.get(), {-0.45f, 1.45f, 0});
    r.leftHand = bone("LeftHand", r.leftLowerArm.get(), {-0.7f, 1.45f, 0});
    r.rightUpperArm = bone("RightUpperArm", r.chest.get(), {0.2f, 1.45f, 0});
    r.rightLowerArm = bone("RightLowerArm", r.rightUpperArm.get(), {0.45f, 1.45f, 0});
    r.rightHand = bone("RightHand", r.rightLowerArm.get(), {0.7f, 1.45f, 0});
    r.leftUpperLeg = bone("LeftUpperLeg", r.hips.get(), {-0.1f, 0.95f, 0});
    // The knee lies 0.02 off the straight line from hip to foot, which leaves the leg slightly
    // bent.
    r.leftLowerLeg = bone("LeftLowerLeg", r.leftUpperLeg.get(), {-0.1f, 0.5f, 0.02f});
    r.leftFoot = bone("LeftFoot", r.leftLowerLeg.get(), {-0.1f, 0.08f, 0});
    r.rightUpperLeg = bone("RightUpperLeg", r.hips.get(), {0.1f, 0.95f, 0});
    r.rightLowerLeg = bone("RightLowerLeg", r.rightUpperLeg.get(), {0.1f, 0.5f, 0.02f});
    r.rightFoot = bone("RightFoot", r.rightLowerLeg.get(), {0.1f, 0.08f, 0});
    // The tail bones are part of the skeleton but not of the references, so the builder is not
    // told of them and addTail supplies their muscle.
    Transform* tail = bone("Tail", r.hips.get(), {0, 1.0f, -0.1f});
    bone("TailTip", tail, {0, 1.0f, -0.5f});

    // Needs the finished skeleton. The references name 16 bones, and addTail brings the muscles to
    // 17.
    puppet = engine::BipedRagdollBuilder::build(r, *character);
    addTail(*tail);
  }

  // The 17th muscle: a tail hanging off the hips.
  void addTail(Transform& tail) {
    Transform& puppetRoot = puppet->transform();
    // The puppet stays inactive while the new muscle is put together, and is switched on again
    // only once the joint is set up and listed.
    puppetRoot.object().setActive(false);
    engine::SceneObject* body = engine::SceneObject::create("Tail", &puppetRoot);
    // A turn of -90 degrees about x points the body's local y along world -z, the way from Tail to
    // TailTip.
    body->transform().setPositionAndRotation(tail.position(), engine::Quat(0.7071068f, -0.7071068f, 0, 0));
    body->addComponent<engine::Rigidbody>()->setMass(2.0f);
    auto* capsule = body->addComponent<engine::CapsuleCollider>();
    capsule->setRadius(0.04f);
    // The height equals the 0.4 between the two tail bones, and the centre 0.2 along local y puts
    // the capsule midway, at z = -0.3.
    capsule->setHeight(0.4f);
    capsule->setCenter(Vec3(0, 0.2f, 0));
    auto* joint = body->addComponent<engine::ConfigurableJoint>();
    // Relies on the builder having listed the hips first; with another order the tail would hang
    // from a different body.
    joint->connectedBody = puppet->muscles().front().rigidbody();
    // Locks the three linear axes, so the tail can turn about its anchor but not slide away; the
    // angular settings keep their defaults.
    joint->xMotion = joint->yMotion = joint->zMotion = engine::ConfigurableJointMotion::Locked;
    engine::PuppetMuscle m;
    m.target = &tail;
    m.joint = joint;
    m.group = engine::MuscleGroup::Tail;
    // Added only when fully filled in, since the list holds muscles by value and later changes to
    // m would not reach it.
    puppet->muscles().push_back(m);
    puppetRoot.object().setActive(true);
  }

  // The same bodies with the joints and the puppet taken away, floating and
  // spinning so that none of them falls asleep.
  void stripToBodies() {
    std::vector<engine::Rigidbody*> bodies;
    // Collected first, because the muscle list goes away with the puppet.
    for (engine::PuppetMuscle& m : puppet->muscles()) bodies.push_back(m.rigidbody());
    // The object is also looked up while the component still exists; destroying the puppet
    // component leaves its object and the bodies below it.
    engine::SceneObject& root = puppet->object();
    engine::destroyImmediate(puppet);
    // Joints go after the puppet, so it never holds muscles whose joints are already destroyed.
    for (auto* joint : root.getComponentsInChildren<engine::ConfigurableJoint>(true)) engine::destroyImmediate(joint);
    for (engine::Rigidbody* b : bodies) {
      // Without gravity the bodies do not drop onto the floor and come to rest there.
      b->setUseGravity(false);
      b->setAngularVelocity(Vec3(0.3f, 0.2f, 0.1f));
    }
    // After this call the stage has no puppet, so only its world may be used.
    puppet = nullptr;
  }
};

void BodiesWithoutJoints(benchmark::State& state) {
  Stage stage;
  stage.stripToBodies();
  // Five untimed frames let the first-step work pass before measuring; the other benchmark does
  // the same.
  stage.world.stepFrames(5);
  for (auto _ : state) stage.world.step();
}

void PinnedPuppet(benchmark::State& state) {
  Stage stage;
  stage.world.stepFrames(5);
  for (auto _ : state) stage.world.step();
  // Reads the tail's pose, the last muscle added, so the simulated result counts as used.
  benchmark::DoNotOptimize(stage.puppet->muscles().back().jointTransform()->position());
}

}  // namespace

BENCHMARK(BodiesWithoutJoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(PinnedPuppet)->Unit(benchmark::kMicrosecond);
// The stock main prints only the table; the ratio is PinnedPuppet's time divided by that of
// BodiesWithoutJoints.
BENCHMARK_MAIN();
