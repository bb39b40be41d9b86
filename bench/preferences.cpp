// Preference writes with and without a flush after each. The ratio
// flushed / unflushed is what a commit with a disk sync costs per write;
// the lesson is to flush at checkpoints.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/Ratios.h"
#include "bench/support/TempFolder.h"
#include "engine/services/PreferenceStore.h"

namespace {

void WriteWithoutFlush(benchmark::State& state) {
  bench::TempFolder folder;
  engine::PreferenceStore store(folder.path);
  int i = 0;
  for (auto _ : state) {
    store.setInt("key" + std::to_string(i % 64), i);
    ++i;
  }
  store.save();
}

void WriteAndFlush(benchmark::State& state) {
  bench::TempFolder folder;
  engine::PreferenceStore store(folder.path);
  int i = 0;
  for (auto _ : state) {
    store.setInt("key" + std::to_string(i % 64), i);
    store.save();
    ++i;
  }
}

void Read(benchmark::State& state) {
  bench::TempFolder folder;
  engine::PreferenceStore store(folder.path);
  for (int i = 0; i < 64; ++i) store.setInt("key" + std::to_string(i), i);
  store.save();
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.getInt("key" + std::to_string(i++ % 64), -1));
}

}  // namespace

BENCHMARK(WriteWithoutFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteAndFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(Read)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, {{"WriteAndFlush", "WriteWithoutFlush"}});
}
