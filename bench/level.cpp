// The sample levels as the app plays them (the loader, "Game", the start
// screen tapped away), one frame per iteration: level 1 while the finger
// drags in a slow circle over its posing step (logic, animation, IK, physics
// and UI together), level 2 while the held finger runs the player at the beam
// and while the timeline rewinds after the hit. Each baseline is the same
// scene with every behaviour of the level switched off, so the ratio is what
// the level's own components add to the frame. "budget" is the frame's share
// of 16.7 ms; "allocs" counts heap allocations per frame once warm. Only the
// frames are timed and counted, not the resets between stretches.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

#include "bench/support/AllocationCount.h"
#include "bench/support/Ratios.h"
#include "tests/support/SampleLevelRun.h"

namespace {

using vandoly::testing::SampleLevelRun;

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr long kWarmFrames = 60;
constexpr int kBeamFrames = 600;  // the beam hits well within 10 s of running

// Times and counts one frame at a time.
class FrameMeter {
 public:
  template <typename Frame>
  void frame(benchmark::State& state, Frame&& run) {
    const long allocationsBefore = bench::allocationCount();
    bench::traceAllocations(true);
    const auto started = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    bench::traceAllocations(false);
    allocations_ += bench::allocationCount() - allocationsBefore;
    seconds_ += took.count();
    state.SetIterationTime(took.count());
  }

  void report(benchmark::State& state) const {
    const double frames = static_cast<double>(state.iterations());
    state.counters["budget"] = seconds_ / frames / kFrameBudgetSeconds;
    state.counters["allocs"] = static_cast<double>(allocations_) / frames;
  }

 private:
  double seconds_ = 0.0;
  long allocations_ = 0;
};

// ---- level 1: the drag at the posing step ----

void dragAtPosingStep(benchmark::State& state, bool componentsOff) {
  SampleLevelRun run(1);
  run.holdAtPosingStep();
  if (componentsOff) run.switchLevelComponentsOff();
  long frame = 0;
  for (; frame < kWarmFrames; ++frame) run.dragFrame(frame);
  frame = run.dragUntilStartUpDone(frame);
  FrameMeter meter;
  for (auto _ : state) meter.frame(state, [&] { run.dragFrame(frame++); });
  meter.report(state);
}

void LevelOneDrag(benchmark::State& state) { dragAtPosingStep(state, false); }
void LevelOneDragComponentsOff(benchmark::State& state) { dragAtPosingStep(state, true); }

// ---- level 2: the run at the beam, and the rewind ----

// Frames from the finger coming down on level 2 to the beam's hit.
int framesUntilTheBeamHits() {
  SampleLevelRun probe(2);
  probe.holdToRun();
  for (int frame = 1; frame <= kBeamFrames; ++frame) {
    probe.world.step();
    if (probe.player().failureCount > 0) return frame;
  }
  throw std::runtime_error("the beam never hit the player");
}

// The held finger runs the player toward the beam; short of the hit, the
// playhead goes back to where the stretch started, untimed.
void runAtTheBeam(benchmark::State& state, bool componentsOff) {
  const int hitFrame = framesUntilTheBeamHits();
  const long stretch = hitFrame - 20 - 10;
  if (stretch < 10) throw std::runtime_error("the beam hits too soon for a stretch of running");
  SampleLevelRun run(2);
  run.holdToRun();
  run.world.stepFrames(10);
  const float start = run.playhead().time;
  if (componentsOff) run.switchLevelComponentsOff();
  long frame = 0;
  const auto rewindToStart = [&] {
    if (frame++ % stretch == 0) run.playhead().setTime(start, true, true);
  };
  while (frame < stretch || (!run.startUpDone() && frame < SampleLevelRun::kStartUpFrames)) {
    rewindToStart();
    run.world.step();
  }
  FrameMeter meter;
  for (auto _ : state) {
    rewindToStart();
    meter.frame(state, [&] { run.world.step(); });
  }
  if (run.player().failureCount > 0) throw std::runtime_error("the beam hit during the run");
  meter.report(state);
}

void LevelTwoRun(benchmark::State& state) { runAtTheBeam(state, false); }
void LevelTwoRunComponentsOff(benchmark::State& state) { runAtTheBeam(state, true); }

// The frames of one rewind's run back, after its first few.
void LevelTwoRewind(benchmark::State& state) {
  SampleLevelRun run(2);
  run.holdToRun();
  run.runUntilStartUpDone(20);
  if (!run.untilRewindRuns(kBeamFrames)) throw std::runtime_error("no rewind after the beam");
  run.world.stepFrames(SampleLevelRun::kRewindSettleFrames);
  FrameMeter meter;
  for (auto _ : state) meter.frame(state, [&] { run.world.step(); });
  if (!run.rewinding()) throw std::runtime_error("the rewind ended within the frames measured");
  meter.report(state);
}

constexpr long kRewindFrames = 50;  // of the 2 s the run back takes, after the hit's effect

BENCHMARK(LevelOneDrag)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelOneDragComponentsOff)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelTwoRun)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelTwoRunComponentsOff)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelTwoRewind)->Iterations(kRewindFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv,
                              {{"LevelOneDrag", "LevelOneDragComponentsOff"},
                               {"LevelTwoRun", "LevelTwoRunComponentsOff"},
                               {"LevelTwoRewind", "LevelTwoRunComponentsOff"}});
}
