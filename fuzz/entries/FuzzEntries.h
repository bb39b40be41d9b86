#pragma once
// One entry per reader of outside bytes, shared by the libFuzzer programs
// (fuzz/FuzzTarget.cpp, `make fuzz`) and the test that replays the regression
// corpus (fuzz/regression/<entry>/) in `make test`.
//
// Each entry hands the bytes to its reader the way the game does and catches
// only the reader's documented error type: any other exception leaves the
// entry, which the fuzzer reports as a crash and the replay as a failure.
#include <cstdint>
#include <span>
#include <string_view>

namespace vandoly::fuzz {

using Bytes = std::span<const std::uint8_t>;

struct FuzzEntry {
  std::string_view name;  // also the corpus folder's name
  void (*run)(Bytes);
};

// content_file, layer_table, string_table, remote_config, input_script, image.
std::span<const FuzzEntry> fuzzEntries();
// Null for an unknown name.
const FuzzEntry* findFuzzEntry(std::string_view name);

}  // namespace vandoly::fuzz
