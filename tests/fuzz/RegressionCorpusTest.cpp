// Replays fuzz/regression/<entry>/ through the fuzzers' own entries: inputs
// that once crashed a reader, overflowed its stack or escaped it with a
// foreign exception. Under this build's sanitizers a memory fault fails too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/entries/FuzzEntries.h"

namespace vandoly::fuzz {
namespace {

TEST(RegressionCorpusTest, EveryInputEndsInTheReadersOwnError) {
  const std::filesystem::path corpus = std::filesystem::path(VANDOLY_SOURCE_DIR) / "fuzz" / "regression";
  size_t replayed = 0;
  for (const auto& folder : std::filesystem::directory_iterator(corpus)) {
    const FuzzEntry* entry = findFuzzEntry(folder.path().filename().string());
    ASSERT_NE(entry, nullptr) << "no fuzz entry for " << folder.path();
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      std::ifstream in(file.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      try {
        entry->run(bytes);
      } catch (const std::exception& e) {
        ADD_FAILURE() << file.path() << ": " << e.what();
      }
      ++replayed;
    }
  }
  EXPECT_GE(replayed, fuzzEntries().size());
}

}  // namespace
}  // namespace vandoly::fuzz
