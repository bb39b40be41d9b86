// Preference writes with and without a flush after each. The ratio
// flushed / unflushed is what a commit with a disk sync costs per write;
// the lesson is to flush at checkpoints.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"

namespace {

struct Folder {
  std::filesystem::path path;
  Folder() {
    engine::Log::setConsoleOutput(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "vandoly-bench-prefs-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

void WriteWithoutFlush(benchmark::State& state) {
  Folder folder;
  engine::PreferenceStore store(folder.path);
  int i = 0;
  for (auto _ : state) {
    store.setInt("key" + std::to_string(i % 64), i);
    ++i;
  }
  store.save();
}

void WriteAndFlush(benchmark::State& state) {
  Folder folder;
  engine::PreferenceStore store(folder.path);
  int i = 0;
  for (auto _ : state) {
    store.setInt("key" + std::to_string(i % 64), i);
    store.save();
    ++i;
  }
}

void Read(benchmark::State& state) {
  Folder folder;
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
BENCHMARK_MAIN();
