// A screen canvas of 2,000 images (40 panels of 50, in a grid) and one
// pointer hit test per frame at a point that wanders over it: the event
// system's raycast (live canvases, groups, masks, layout, draw order) against
// a plain loop over the same 2,000 screen rectangles, precomputed, picking
// the last one that holds the point. The ratio is the toolkit's cost per
// hit test over the bare geometry; "allocs" counts heap allocations per hit
// test.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "bench/support/Ratios.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace {

constexpr int kPanels = 40;
constexpr int kPerPanel = 50;

// Anchored and pivoted at its parent's bottom-left corner.
void placeFromCorner(engine::SceneObject& object, engine::Vec2 size, engine::Vec2 position) {
  engine::RectTransform& r = engine::RectTransform::of(object);
  r.setAnchorMin({0, 0});
  r.setAnchorMax({0, 0});
  r.setPivot({0, 0});
  r.setSizeDelta(size);
  r.setAnchoredPosition(position);
}

struct CanvasScene {
  engine::World world;
  engine::EventSystem& events = world.system<engine::EventSystem>();
  std::vector<engine::Image*> images;

  CanvasScene() {
    engine::Log::setConsoleOutput(false);
    engine::Screen::reset();
    world.createScene("Bench");
    engine::SceneObject* root = engine::SceneObject::create("Canvas");
    root->addComponent<engine::Canvas>();
    for (int p = 0; p < kPanels; ++p) {
      engine::SceneObject* panel = engine::SceneObject::create("Panel", &root->transform());
      placeFromCorner(*panel, {216, 192}, {216.0f * static_cast<float>(p % 5), 192.0f * static_cast<float>(p / 5)});
      for (int i = 0; i < kPerPanel; ++i) {
        engine::SceneObject* o = engine::SceneObject::create("Image", &panel->transform());
        placeFromCorner(*o, {40, 36}, {43.0f * static_cast<float>(i % 5) + 2.0f, 19.0f * static_cast<float>(i / 5)});
        images.push_back(o->addComponent<engine::Image>());
      }
    }
    world.step();
  }
};

// The wandering point: a slow Lissajous walk over the screen.
engine::Vec2 pointAt(long i) {
  const float t = static_cast<float>(i) * 0.01f;
  return {540.0f + 500.0f * std::sin(t * 1.3f), 960.0f + 900.0f * std::sin(t * 0.7f)};
}

void CanvasHitTest(benchmark::State& state) {
  CanvasScene scene;
  long i = 0;
  int hits = 0;
  const long allocationsBefore = bench::allocationCount();
  for (auto _ : state) {
    engine::UiRaycastHit hit = scene.events.raycast(pointAt(i++));
    hits += hit.isValid() ? 1 : 0;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::allocationCount() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(hits);
}

void PlainRectLoop(benchmark::State& state) {
  CanvasScene scene;
  std::vector<engine::Rect> rects;
  for (engine::Image* image : scene.images)
    rects.push_back(engine::UiSpace::screenRect(image->rectTransform(), nullptr));
  long i = 0;
  int hits = 0;
  for (auto _ : state) {
    const engine::Vec2 p = pointAt(i++);
    int top = -1;
    for (size_t k = 0; k < rects.size(); ++k)
      if (rects[k].contains(p)) top = static_cast<int>(k);
    hits += top >= 0 ? 1 : 0;
    benchmark::DoNotOptimize(top);
  }
  benchmark::DoNotOptimize(hits);
}

}  // namespace

BENCHMARK(PlainRectLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(CanvasHitTest)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // Per hit test over 2,000 elements.
  return bench::runWithRatios(argc, argv, {{"CanvasHitTest", "PlainRectLoop"}});
}
