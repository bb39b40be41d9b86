// One frame of a scene of 10,000 objects with three behaviours each and 1,000
// live routines, against the same updates called in a plain loop. The ratio
// is the frame loop's overhead (live lists, starts, hooks, routine polling,
// the guard around each call into game code).
//
// Also one invoke of an event with 10,000 component listeners (each bound to
// its owner's lifetime and guarded) against the same member calls in a loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/Ratios.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/World.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kRoutines = 1000;

class Spinner : public engine::Behaviour {
 public:
  float angle = 0.0f;
  void onUpdate() override { angle += 0.5f; }
};

class Counter : public engine::Behaviour {
 public:
  int ticks = 0;
  void onUpdate() override { ++ticks; }
  void onLateUpdate() override { ticks += 2; }
};

class Listener : public engine::Behaviour {
 public:
  float sum = 0.0f;
  void hear(float value) { sum += value; }
};

class Pulser : public engine::Behaviour {
 public:
  float phase = 0.0f;
  void onFixedUpdate() override { phase += 0.02f; }
  engine::Routine pulse() {
    for (;;) {
      co_await engine::nextFrame();
      phase += 1.0f;
    }
  }
};

const engine::TypeRegistration<Spinner, engine::Behaviour> spinnerType("BenchSpinner");
const engine::TypeRegistration<Counter, engine::Behaviour> counterType("BenchCounter");
const engine::TypeRegistration<Pulser, engine::Behaviour> pulserType("BenchPulser");
const engine::TypeRegistration<Listener, engine::Behaviour> listenerType("BenchListener");

struct Scene {
  engine::World world;
  std::vector<Spinner*> spinners;
  std::vector<Counter*> counters;
  std::vector<Pulser*> pulsers;

  Scene() {
    world.createScene("Bench");
    for (int i = 0; i < kObjects; ++i) {
      engine::SceneObject* o = engine::SceneObject::create("o");
      spinners.push_back(o->addComponent<Spinner>());
      counters.push_back(o->addComponent<Counter>());
      pulsers.push_back(o->addComponent<Pulser>());
    }
    for (int i = 0; i < kRoutines; ++i) {
      Pulser* pulser = pulsers[static_cast<size_t>(i)];
      pulser->startRoutine(pulser->pulse());
    }
    world.step();
  }
};

void WorldFrame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.world.step();
  benchmark::DoNotOptimize(scene.spinners.front()->angle);
}

// The same callbacks, in the same order, with nothing around them. Fixed
// updates run on 5 of 6 frames at 60 frames per second; routines resume
// once per frame.
void PlainLoop(benchmark::State& state) {
  Scene scene;
  long frame = 0;
  for (auto _ : state) {
    if (frame++ % 6 != 0)
      for (Pulser* p : scene.pulsers) p->onFixedUpdate();
    for (int i = 0; i < kObjects; ++i) {
      scene.spinners[static_cast<size_t>(i)]->onUpdate();
      scene.counters[static_cast<size_t>(i)]->onUpdate();
    }
    for (int i = 0; i < kRoutines; ++i) scene.pulsers[static_cast<size_t>(i)]->phase += 1.0f;
    for (Counter* c : scene.counters) c->onLateUpdate();
  }
  benchmark::DoNotOptimize(scene.spinners.front()->angle);
}

struct Audience {
  engine::World world;
  std::vector<Listener*> listeners;
  engine::Event<float> event;

  Audience() {
    world.createScene("Bench");
    for (int i = 0; i < kObjects; ++i) {
      Listener* l = engine::SceneObject::create("l")->addComponent<Listener>();
      listeners.push_back(l);
      event.add(l, &Listener::hear);
    }
  }
};

void EventInvoke(benchmark::State& state) {
  Audience audience;
  for (auto _ : state) audience.event.invoke(0.5f);
  benchmark::DoNotOptimize(audience.listeners.front()->sum);
}

void PlainCalls(benchmark::State& state) {
  Audience audience;
  for (auto _ : state)
    for (Listener* l : audience.listeners) l->hear(0.5f);
  benchmark::DoNotOptimize(audience.listeners.front()->sum);
}

}  // namespace

BENCHMARK(PlainLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(EventInvoke)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, {{"WorldFrame", "PlainLoop"}, {"EventInvoke", "PlainCalls"}});
}
