/*
 * Turns an order string into a permutation of list positions and hands it to the level list.
 * Parsing comes first and the moves run on a local copy, so the list is touched only when each
 * pair has passed.
 */
#include "game/flow/LevelOrderConfigurator.h"

#include <numeric>

#include "engine/log/Log.h"
#include "game/flow/LevelDefinitionList.h"

namespace vandoly {

using engine::Log;

void LevelOrderConfigurator::configureLevelOrder(LevelDefinitionList& list, const std::string& levelOrderString) {
  Log::info("Configuring level order for hash: " + levelOrderString);
  if (levelOrderString.size() % 2 != 0) {
    Log::error("Unrecognized level order swap string! " + levelOrderString);
    return;
  }
  std::vector<LevelOrderSwap> swaps;
  for (size_t i = 0; i < levelOrderString.size(); i += 2) {
    LevelOrderSwap swap{asciiToLevelIndex(static_cast<unsigned char>(levelOrderString[i])),
                        asciiToLevelIndex(static_cast<unsigned char>(levelOrderString[i + 1]))};
    if (swap.fromIndex < 0 || swap.toIndex < 0) {
      Log::error("Unrecognized level order swap indexes! " + levelOrderString);
      return;
    }
    swaps.push_back(swap);
  }
  performLevelOrderSwap(swaps, list);
}

int LevelOrderConfigurator::asciiToLevelIndex(int ascii) {
  if (ascii >= 'A' && ascii <= 'Z') return ascii - 'A';
  if (ascii >= 'a' && ascii <= 'z') return ascii - 'a' + 26;
  if (ascii >= '0' && ascii <= '@') return ascii - '0' + 52;  // digits, then ':' to '@'
  return -1;
}

// The list must be built beforehand: getLevelCount does not build, and with a count of 0 any pair
// is out of range.
void LevelOrderConfigurator::performLevelOrderSwap(const std::vector<LevelOrderSwap>& swaps,
                                                   LevelDefinitionList& list) {
  if (swaps.empty()) return;
  std::vector<int> order(static_cast<size_t>(list.getLevelCount()));
  // Starts from the identity: slot i holds authored position i.
  std::iota(order.begin(), order.end(), 0);
  for (const LevelOrderSwap& swap : swaps) {
    const int size = static_cast<int>(order.size());
    if (swap.fromIndex < 0 || swap.toIndex < 0 || swap.fromIndex >= size || swap.toIndex >= size) {
      Log::error("Level order swap out of range! From " + std::to_string(swap.fromIndex) + " to " +
                 std::to_string(swap.toIndex) + " in a list of " + std::to_string(size));
      return;
    }
    // A move, not an exchange: "AC" on four levels turns 0,1,2,3 into 1,2,0,3. Later pairs act on
    // the result, so "ACAB" ends as 2,1,0,3.
    const int item = order[swap.fromIndex];
    order.erase(order.begin() + swap.fromIndex);
    // `toIndex` counts in the list after the removal; the last position then equals end(), where
    // insert appends.
    order.insert(order.begin() + swap.toIndex, item);
    Log::info("Performing level swap. From " + std::to_string(swap.fromIndex) + " to " + std::to_string(swap.toIndex) +
              " (item: " + std::to_string(item) + ")");
  }
  list.setLevelOrder(std::move(order));
}

}  // namespace vandoly
