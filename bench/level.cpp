// Level 1 of the sample content as the app plays it (the loader, "Game", the
// start screen tapped away), one frame per iteration while the finger drags
// in a slow circle over the level's posing step: logic, animation, IK,
// physics and UI together, 1,000 frames. The baseline is the same scene with
// every behaviour of the level switched off, so the ratio is what the level's
// own components add to the frame. "budget" is the frame's share of 16.7 ms;
// "allocs" counts heap allocations per frame once the drag is under way.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "bench/support/AllocationCount.h"
#include "bench/support/Ratios.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/LayerTable.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/World.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/Application.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/posing/IKStepPoint.h"
#include "game/ui/UITransition.h"

namespace {

using engine::Vec2;
using vandoly::GameManager;

constexpr long kFrames = 1000;
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
// Where the right hand's guide point of the step shows (the shipped script
// grabs it there); the circle around it keeps the pose short of its target.
const Vec2 kDragCentre{565.0f, 983.0f};
constexpr float kDragRadius = 30.0f;

// The app's start on the sample content, up to level 1 held at its IK step
// with the finger down on a guide point.
struct LevelOneInPlay {
  engine::World world;
  engine::InputSystem& input;

  LevelOneInPlay() : input(world.system<engine::InputSystem>()) {
    engine::ContentFiles::setRoot(VANDOLY_SOURCE_DIR "/content");
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    engine::Application::setPlaying(true);
    engine::LayerTable::load();
    engine::AnalyticsRecorder::of(world).settings.remoteConfigFile = VANDOLY_SOURCE_DIR "/content/remote-config.json";
    world.createScene("Boot");
    engine::SceneLoader::loadScene("Loader");
    GameManager& manager = untilStartScreen();
    input.touchDown(0, {540.0f, 960.0f});
    world.stepFrames(2);
    input.touchUp(0);
    world.stepFrames(2);
    if (manager.level.get() == nullptr) throw std::runtime_error("level 1 is not in play");
    input.touchDown(0, {540.0f, 600.0f});  // the run goes to the step and shows its guide points
    world.stepFrames(100);
    input.touchUp(0);
    world.stepFrames(5);
    input.touchDown(0, kDragCentre);
    world.stepFrames(2);
    const auto* step = manager.level->object().getComponentInChildren<vandoly::IKStepPoint>();
    if (!step || !step->touchRecognized) throw std::runtime_error("the finger is not on the posing step");
  }
  ~LevelOneInPlay() { engine::Preferences::close(); }

  GameManager& untilStartScreen() {
    for (int frame = 0; frame < 1200; ++frame) {
      world.step();
      GameManager* manager = GameManager::Instance.get();
      if (manager && manager->level && manager->ui && !manager->isLevelChangeRunning() &&
          !vandoly::TransformUtils::findInScene<vandoly::UITransition>(1))
        return *manager;
    }
    throw std::runtime_error("the start screen never came");
  }

  void switchLevelComponentsOff() {
    for (engine::Behaviour* b : GameManager::Instance->level->object().getComponentsInChildren<engine::Behaviour>(true))
      b->setEnabled(false);
  }

  // A circle a turn every 4 seconds: the finger never rests.
  void dragFrame(long frame) {
    const float a = static_cast<float>(frame % 240) * (6.2831853f / 240.0f);
    input.touchMove(0, kDragCentre + kDragRadius * Vec2(std::cos(a), std::sin(a)));
    world.step();
  }
};

void runFrames(benchmark::State& state, LevelOneInPlay& scene) {
  for (long f = 0; f < 60; ++f) scene.dragFrame(f);  // steady state before counting
  long frame = 60;
  const long allocationsBefore = bench::allocationCount();
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) scene.dragFrame(frame++);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  state.counters["budget"] = took.count() / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::allocationCount() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
}

void LevelOneDrag(benchmark::State& state) {
  LevelOneInPlay scene;
  runFrames(state, scene);
}

void LevelOneDragComponentsOff(benchmark::State& state) {
  LevelOneInPlay scene;
  scene.switchLevelComponentsOff();
  runFrames(state, scene);
}

BENCHMARK(LevelOneDrag)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelOneDragComponentsOff)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, {{"LevelOneDrag", "LevelOneDragComponentsOff"}});
}
