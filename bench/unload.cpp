// Unloading a scene of N root objects, three behaviours each, with a routine
// and a repeating delayed call on every tenth, at 1k, 10k and 100k objects.
// Only the unload is timed. The ratios are the time per object at 10k and
// 100k over the time per object at 1k: a flat cost reads 1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/support/BenchBehaviours.h"
#include "bench/support/Ratios.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/World.h"

namespace {

using bench::Counter;
using bench::Pulser;
using bench::Spinner;

engine::Scene& buildScene(engine::World& world, int objects) {
  engine::Scene& scene = world.createScene("Level");
  world.setActiveScene(scene);
  for (int i = 0; i < objects; ++i) {
    engine::SceneObject* o = engine::SceneObject::create("o");
    o->addComponent<Spinner>();
    o->addComponent<Counter>();
    Pulser* pulser = o->addComponent<Pulser>();
    if (i % 10 == 0) {
      pulser->startRoutine(pulser->pulse());
      pulser->invokeRepeating([pulser] { pulser->phase += 2.0f; }, 1.0f, 1.0f);
    }
  }
  return scene;
}

void unload(benchmark::State& state, int objects) {
  engine::World world;
  for (auto _ : state) {
    engine::Scene& scene = buildScene(world, objects);
    world.step();
    const auto start = std::chrono::steady_clock::now();
    world.unloadScene(scene);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    world.step();  // lets the scheduler drop what it held
  }
  state.counters["per_object"] =
      benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void registerUnload(const char* name, int objects) {
  benchmark::RegisterBenchmark(name, [objects](benchmark::State& s) { unload(s, objects); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  registerUnload("Unload1k", 1000);
  registerUnload("Unload10k", 10000);
  registerUnload("Unload100k", 100000);
  // Per object, against the 1k scene's cost per object.
  return bench::runWithRatios(argc, argv,
                              {{"Unload10k", "Unload1k", 10.0}, {"Unload100k", "Unload1k", 100.0}});
}
