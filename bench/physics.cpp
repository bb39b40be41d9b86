// 500 boxes falling onto a static floor, landing and settling: one fixed
// step (0.02 s) of the World with the physics wrapper and a behaviour on
// every box hearing its contacts, against the same bodies in a Bullet world
// driven directly in the same run. Each round is 150 steps (3 s) from a
// fresh scene, built outside the timing. The ratio is the wrapper's cost per
// step over Bullet's own; Interleaved steps both worlds in turn, so a busy
// machine slows both alike, and gives the ratio the summary prints.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/World.h"

namespace {

// Builds two matching scenes of boxes and times their steps, first one world after the other and
// then both in turn. Both scenes take their starting poses from the same two functions and do all
// their set-up in the constructor, so replacing the scene object restarts the fall. A shared round
// loop drives either world through a small step functor, while the interleaved run holds both
// scenes and publishes its own timings as counters. The reporter gathers the figures as results
// arrive, and main prints the ratios after the last benchmark has run.
constexpr int kBodies = 500;
constexpr int kStepsPerRound = 150;
constexpr float kStep = 0.02f;

// Where box i starts: a 10 × 10 grid, five layers, each layer turned a little.
btVector3 startOf(int i) {
  // Box 237 gives layer 2, row 3, column 7, and so the position (3.5, 4.2, -1.9).
  const int layer = i / 100, row = (i / 10) % 10, column = i % 10;
  return btVector3(1.5f * static_cast<float>(column) - 7.0f, 1.0f + 1.6f * static_cast<float>(layer),
                   1.5f * static_cast<float>(row) - 7.0f + 0.3f * static_cast<float>(layer));
}
// The angle is in radians about the vertical axis: 0 for the lowest layer, 0.8 for the top one.
// Even then a unit box spans about 1.41 along x and z, less than the 1.5 grid spacing, so
// neighbours start apart.
btQuaternion turnOf(int i) { return btQuaternion(btVector3(0, 1, 0), 0.2f * static_cast<float>(i / 100)); }

// The sum grows with each callback, so a pair that keeps touching is counted again on every stay
// call; it is not a number of distinct contacts.
class ContactCounter : public engine::Behaviour {
 public:
  int contacts = 0;
  void onCollisionEnter(const engine::Collision& c) override { contacts += c.contactCount; }
  void onCollisionStay(const engine::Collision& c) override { contacts += c.contactCount; }
};

struct WrappedScene {
  engine::World world;
  std::vector<ContactCounter*> counters;

  WrappedScene() {
    world.createScene("Bench");
    // The frame is as long as the fixed step, so one step() call matches one stepSimulation call
    // on the Bullet side.
    world.clock().frameTime = kStep;
    engine::SceneObject* floor = engine::SceneObject::create("floor");
    // With a height of 1 the centre at -0.5 puts the top of the floor at y = 0, as in BulletScene.
    floor->transform().setPosition(engine::Vec3(0.0f, -0.5f, 0.0f));
    floor->addComponent<engine::BoxCollider>()->setSize(engine::Vec3(100.0f, 1.0f, 100.0f));
    for (int i = 0; i < kBodies; ++i) {
      engine::SceneObject* box = engine::SceneObject::create("box");
      const btVector3 p = startOf(i);
      const btQuaternion q = turnOf(i);
      // engine::Quat takes w first, while btQuaternion is built as x, y, z, w.
      box->transform().setPositionAndRotation(engine::Vec3(p.x(), p.y(), p.z()), engine::Quat(q.w(), q.x(), q.y(), q.z()));
      box->addComponent<engine::BoxCollider>();
      box->addComponent<engine::Rigidbody>();
      counters.push_back(box->addComponent<ContactCounter>());
    }
  }
};

// The same world as the wrapper builds: same shapes, masses, friction,
// damping, sleep thresholds and step.
struct BulletScene {
  // The declaration order matters: the world keeps pointers to the four members above it, and
  // members are destroyed in reverse, so these outlive it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  // Bullet takes half extents, so this is the same 100 × 1 × 100 floor that the wrapper sets by
  // full size.
  btBoxShape floorShape{btVector3(50.0f, 0.5f, 50.0f)};
  btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
  // Bullet stores only raw pointers to the floor and the boxes; these members own them.
  std::unique_ptr<btCollisionObject> floor;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  BulletScene() {
    // Set before any body is added, because addRigidBody gives each body the world's gravity.
    world.setGravity(btVector3(0, -9.81f, 0));
    // Only active objects get their bounds refreshed each step, so sleeping boxes and the floor
    // cost nothing there.
    world.setForceUpdateAllAabbs(false);
    floor = std::make_unique<btCollisionObject>();
    // Shape and transform must be in place before addCollisionObject, which computes the
    // broadphase bounds from them.
    floor->setCollisionShape(&floorShape);
    floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    floor->setFriction(0.6f);
    floor->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(floor.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    floor->forceActivationState(ISLAND_SLEEPING);
    btVector3 inertia;
    // For mass 1 and a unit cube this gives 1/6 about each axis. With zero inertia Bullet would
    // not let the boxes rotate.
    boxShape.calculateLocalInertia(1.0f, inertia);
    // The wrapper's default angular drag of 0.05 as Bullet damping.
    const float angularDamping = 1.0f - std::pow(1.0f / (1.0f + 0.05f * kStep), 1.0f / kStep);
    for (int i = 0; i < kBodies; ++i) {
      // No motion state is given, so the pose is set on the body itself below.
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &boxShape, inertia);
      auto body = std::make_unique<btRigidBody>(info);
      body->setWorldTransform(btTransform(turnOf(i), startOf(i)));
      body->setFriction(0.6f);
      // Bullet multiplies the spin by (1 - damping)^dt each step. A damping of about 0.0487 gives
      // 1 / 1.001 per 0.02 s step, the same factor as a drag of 0.05.
      body->setDamping(0.0f, angularDamping);
      body->setSleepingThresholds(0.1f, 0.1f);
      world.addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
  }

  ~BulletScene() {
    // The bodies and the floor are declared after the world and so are freed before it. They must
    // leave it here, or its destructor would walk dangling pointers.
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeCollisionObject(floor.get());
  }
};

template <typename Scene, typename Step>
void runRounds(benchmark::State& state, Step step) {
  std::unique_ptr<Scene> scene = std::make_unique<Scene>();
  int stepsInRound = 0;
  for (auto _ : state) {
    // Checked before the step, so 450 iterations rebuild the scene twice, at the 151st and 301st,
    // and no scene is built that is never stepped.
    if (stepsInRound == kStepsPerRound) {
      state.PauseTiming();
      // Released first, since the assignment alone would build the new scene while the old one is
      // still alive.
      scene.reset();
      scene = std::make_unique<Scene>();
      stepsInRound = 0;
      state.ResumeTiming();
    }
    step(*scene);
    ++stepsInRound;
  }
}

void BulletDirect(benchmark::State& state) {
  // With zero substeps Bullet takes exactly one step of the given length, without accumulating or
  // interpolating time.
  runRounds<BulletScene>(state, [](BulletScene& s) { s.world.stepSimulation(kStep, 0, kStep); });
}

void WrappedWithContacts(benchmark::State& state) {
  runRounds<WrappedScene>(state, [](WrappedScene& s) { s.world.step(); });
}

// Both worlds step by step in turn, each step timed on its own.
void Interleaved(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto bullet = std::make_unique<BulletScene>();
  auto wrapped = std::make_unique<WrappedScene>();
  double bulletSeconds = 0.0, wrappedSeconds = 0.0;
  int stepsInRound = 0;
  for (auto _ : state) {
    if (stepsInRound == kStepsPerRound) {
      state.PauseTiming();
      bullet.reset();
      wrapped.reset();
      bullet = std::make_unique<BulletScene>();
      wrapped = std::make_unique<WrappedScene>();
      stepsInRound = 0;
      state.ResumeTiming();
    }
    // t1 both ends Bullet's span and starts the wrapper's, so the two spans adjoin. The table's
    // own time for this benchmark covers both worlds.
    const auto t0 = Clock::now();
    bullet->world.stepSimulation(kStep, 0, kStep);
    const auto t1 = Clock::now();
    wrapped->world.step();
    const auto t2 = Clock::now();
    bulletSeconds += std::chrono::duration<double>(t1 - t0).count();
    wrappedSeconds += std::chrono::duration<double>(t2 - t1).count();
    ++stepsInRound;
  }
  state.counters["bullet_us"] = bulletSeconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["wrapped_us"] = wrappedSeconds * 1e6 / static_cast<double>(state.iterations());
  // A ratio of totals, so the iteration count cancels out.
  state.counters["ratio"] = wrappedSeconds / bulletSeconds;
}

// Prints the usual table, then the wrapper's time over Bullet's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // function_name is the bare name, without the iteration suffix shown in the table.
      if (run.run_name.function_name == "Interleaved") {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // A single run is taken as it is; with repetitions only the median aggregate counts.
        if ((run.run_type == Run::RT_Iteration && run.repetitions <= 1) || median)
          interleaved_ = run.counters.at("ratio").value;
        continue;
      }
      // Time per iteration in the benchmark's display unit. Both entries use microseconds, so the
      // unit cancels in the ratio.
      const double time = run.GetAdjustedRealTime();
      if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) times_[run.run_name.function_name] = time;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        times_[run.run_name.function_name] = time;
    }
  }

  // A command-line filter may leave benchmarks out, so each line is printed only when its figures
  // exist.
  void printRatio() const {
    const auto bullet = times_.find("BulletDirect");
    const auto wrapped = times_.find("WrappedWithContacts");
    std::printf("\nper fixed step, wrapper with contact callbacks / Bullet direct (same run):\n");
    if (bullet != times_.end() && wrapped != times_.end())
      std::printf("  one after the other  %.2f\n", wrapped->second / bullet->second);
    if (interleaved_ > 0.0) std::printf("  interleaved          %.2f\n", interleaved_);
  }

 private:
  std::map<std::string, double> times_;
  // Zero means that no interleaved result has arrived.
  double interleaved_ = 0.0;
};

}  // namespace

// 450 iterations are three whole rounds, so falling, landing and settling weigh the same in every
// benchmark.
BENCHMARK(BulletDirect)->Unit(benchmark::kMicrosecond)->Iterations(3 * kStepsPerRound);
BENCHMARK(WrappedWithContacts)->Unit(benchmark::kMicrosecond)->Iterations(3 * kStepsPerRound);
BENCHMARK(Interleaved)->Unit(benchmark::kMicrosecond)->Iterations(3 * kStepsPerRound);

int main(int argc, char** argv) {
  engine::Log::setConsoleOutput(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatio();
  benchmark::Shutdown();
  return 0;
}
