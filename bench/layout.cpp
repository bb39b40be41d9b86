// The layout scanner's flood fill over one square shape of 2048 x 2048
// pixels against one of 256 x 256, in one run; the ratio is the time per
// filled pixel, so it shows how the fill scales with the shape's size. The
// scanner is made outside the timing (it copies the image once).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/Ratios.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "game/common/IntVec2.h"
#include "game/sidegames/TextureColorScanner.h"

namespace {

// Column 0 is the palette, so the shape takes columns 1..side.
std::unique_ptr<engine::Texture2D> square(int side) {
  auto texture = std::make_unique<engine::Texture2D>(side + 1, side);
  texture->setPixels(std::vector<engine::Color>(static_cast<size_t>((side + 1) * side), engine::Color::red));
  return texture;
}

void fillSquare(benchmark::State& state, int side) {
  const auto texture = square(side);
  std::vector<vandoly::IntVec2> cells;
  cells.reserve(static_cast<size_t>((side + 1) * side));
  for (auto _ : state) {
    state.PauseTiming();
    vandoly::TextureColorScanner scanner(*texture);
    scanner.next();
    cells.clear();
    state.ResumeTiming();
    scanner.fill(cells);
    benchmark::DoNotOptimize(cells.data());
  }
}

void Fill2048(benchmark::State& state) { fillSquare(state, 2048); }
void Fill256(benchmark::State& state) { fillSquare(state, 256); }

}  // namespace

BENCHMARK(Fill2048)->Unit(benchmark::kMillisecond);
BENCHMARK(Fill256)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // 2048² pixels are 64 times 256²; the palette column fills along with the shape.
  return bench::runWithRatios(argc, argv, {{"Fill2048", "Fill256", (2049.0 * 2048.0) / (257.0 * 256.0)}});
}
