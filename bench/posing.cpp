// Posing the sample character (content/Characters/StickFigure) by hand,
// against one plain update of its animator playing "Walk" (1/60 s):
//   FluidCrossFadeFrame   one frame of a fluid CrossFadeAnimation from "Walk"
//                         into "Kick" at blend 0.5: the component's frame (the
//                         source clock, the jump, the pose and the cross-fade)
//                         and the animator's own pass over the frozen blend;
//   AdvanceLongestClip    advanceAnimationByNormalizedTime across the longest
//                         sample clip ("Dance", 2 s: 40 updates of 0.05 s).
// "allocs" counts heap allocations per iteration once warmed up.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCount.h"
#include "bench/support/Ratios.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/World.h"
#include "game/posing/AnimationUtils.h"
#include "game/posing/CrossFadeAnimation.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Figure {
  engine::World world;
  engine::SceneObject* figure = nullptr;
  engine::Animator* animator = nullptr;

  Figure() {
    engine::ContentFiles::setRoot(VANDOLY_SOURCE_DIR "/content");
    world.createScene("Bench");
    auto* figureTemplate = dynamic_cast<engine::SceneObject*>(
        world.system<engine::ContentLibrary>().load("Characters/StickFigure/StickFigure"));
    figure = engine::instantiate(*figureTemplate);
    animator = figure->getComponent<engine::Animator>();
    animator->play("Walk", 0, 0.0f);
    world.step();
  }
};

template <typename Work>
void measure(benchmark::State& state, Work&& work) {
  for (int i = 0; i < 10; ++i) work();  // warm up
  const long before = bench::allocationCount();
  long iterations = 0;
  for (auto _ : state) {
    work();
    ++iterations;
  }
  state.counters["allocs"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(iterations > 0 ? iterations : 1);
}

void PlainAnimatorUpdate(benchmark::State& state) {
  Figure f;
  measure(state, [&] { f.animator->update(kFrame); });
}

void FluidCrossFadeFrame(benchmark::State& state) {
  Figure f;
  engine::SceneObject* holder = engine::SceneObject::create("CrossFade");
  holder->setActive(false);
  auto* fade = holder->addComponent<vandoly::CrossFadeAnimation>();
  fade->animator = f.animator;
  fade->from = "Walk";
  fade->to = "Kick";
  fade->time = 0.5f;
  fade->fluid = true;
  holder->setActive(true);
  f.world.step();
  measure(state, [&] {
    fade->onUpdate();
    f.animator->update(kFrame);
  });
}

void AdvanceLongestClip(benchmark::State& state) {
  Figure f;
  measure(state, [&] {
    f.animator->play("Dance", 0, 0.0f);
    vandoly::AnimationUtils::advanceAnimationByNormalizedTime(*f.animator, "Dance", 1.0f, false);
  });
}

}  // namespace

BENCHMARK(PlainAnimatorUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(FluidCrossFadeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdvanceLongestClip)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::runWithRatios(
      argc, argv, {{"FluidCrossFadeFrame", "PlainAnimatorUpdate"}, {"AdvanceLongestClip", "PlainAnimatorUpdate"}});
}
