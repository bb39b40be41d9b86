// 10,000 running tweens, advanced one frame (1/60 s) per iteration: 5,000
// value tweens of float fields and 5,000 local moves of transforms, each an
// endless out-quad yoyo of one second. Against a plain loop that does the
// same sums and writes the same values into the same fields and transforms.
// The ratio is the library's cost per frame over the bare arithmetic.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/Ratios.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kValues = 5000;
constexpr int kMoves = 5000;
constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
  engine::World world;
  std::vector<float> fields = std::vector<float>(kValues, 0.0f);
  std::vector<engine::Transform*> transforms;

  Scene() {
    engine::Log::setConsoleOutput(false);
    world.createScene("Bench");
    for (int i = 0; i < kMoves; ++i) transforms.push_back(&engine::SceneObject::create("Mover")->transform());
  }

  void startTweens() {
    for (int i = 0; i < kValues; ++i) {
      float* field = &fields[static_cast<size_t>(i)];
      engine::Tweens::to([field] { return *field; }, [field](float v) { *field = v; }, 1.0f, 1.0f)
          .setLoops(-1, engine::LoopType::Yoyo);
    }
    for (engine::Transform* t : transforms)
      engine::TransformTweens::localMove(*t, {1.0f, 2.0f, 3.0f}, 1.0f).setLoops(-1, engine::LoopType::Yoyo);
  }
};

void TweenLibrary(benchmark::State& state) {
  Scene scene;
  scene.startTweens();
  engine::TweenManager& manager = engine::TweenManager::current();
  for (auto _ : state) manager.update(engine::UpdateType::Normal, kFrame, kFrame);
  benchmark::DoNotOptimize(scene.fields.front());
}

// The same tweens as plain data: a clock per tween, the yoyo fold, the ease
// and the write.
void PlainLoop(benchmark::State& state) {
  Scene scene;
  struct Plain {
    double time = 0.0;
    engine::Vec3 start{0.0f};
  };
  std::vector<Plain> values(kValues), moves(kMoves);
  auto eased = [](Plain& p) {
    p.time += kFrame;
    const double loops = std::floor(p.time);
    float t = static_cast<float>(p.time - loops);
    if (static_cast<long>(loops) % 2 == 1) t = 1.0f - t;
    return 1.0f - (1.0f - t) * (1.0f - t);
  };
  for (auto _ : state) {
    for (int i = 0; i < kValues; ++i) scene.fields[static_cast<size_t>(i)] = eased(values[static_cast<size_t>(i)]);
    for (int i = 0; i < kMoves; ++i) {
      Plain& p = moves[static_cast<size_t>(i)];
      const float r = eased(p);
      scene.transforms[static_cast<size_t>(i)]->setLocalPosition(p.start + (engine::Vec3(1, 2, 3) - p.start) * r);
    }
  }
  benchmark::DoNotOptimize(scene.fields.front());
}

}  // namespace

BENCHMARK(PlainLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenLibrary)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // Per frame of 10,000 running tweens.
  return bench::runWithRatios(argc, argv, {{"TweenLibrary", "PlainLoop"}});
}
