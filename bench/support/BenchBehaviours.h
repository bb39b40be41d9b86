#pragma once
// Three small behaviours the scene benchmarks fill their objects with: one
// per frame callback, and a routine that waits a frame at a time.
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/RoutineScheduler.h"

namespace bench {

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

inline const engine::TypeRegistration<Spinner, engine::Behaviour> spinnerType("BenchSpinner");
inline const engine::TypeRegistration<Counter, engine::Behaviour> counterType("BenchCounter");
inline const engine::TypeRegistration<Pulser, engine::Behaviour> pulserType("BenchPulser");

}  // namespace bench
