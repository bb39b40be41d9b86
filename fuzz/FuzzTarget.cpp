// One libFuzzer program per reader: built once for each entry of
// fuzz/entries/FuzzEntries.h, which VANDOLY_FUZZ_ENTRY names.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/log/Log.h"
#include "fuzz/entries/FuzzEntries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::setEnabled(false);
  if (!vandoly::fuzz::findFuzzEntry(VANDOLY_FUZZ_ENTRY)) {
    std::fprintf(stderr, "no fuzz entry \"%s\"\n", VANDOLY_FUZZ_ENTRY);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vandoly::fuzz::FuzzEntry* const entry = vandoly::fuzz::findFuzzEntry(VANDOLY_FUZZ_ENTRY);
  entry->run({data, size});
  return 0;
}
