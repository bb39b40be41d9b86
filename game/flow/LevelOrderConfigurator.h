#pragma once
// Reorders a level list from an order string: characters read in pairs
// (from, to), each naming a 0-based list position ('A'-'Z' 0-25, 'a'-'z'
// 26-51, '0'-'9' 52-61, ':'-'@' 62-68). Each pair takes the item at `from`
// out of the order and puts it back at `to`; the result becomes the list's
// level order. A bad string or a pair out of range leaves the order as it was.
#include <string>
#include <vector>

namespace vandoly {

class LevelDefinitionList;

struct LevelOrderSwap {
  int fromIndex = 0;
  int toIndex = 0;
};

namespace LevelOrderConfigurator {

void configureLevelOrder(LevelDefinitionList& list, const std::string& levelOrderString);
// -1 for a character that names no position.
int asciiToLevelIndex(int ascii);
void performLevelOrderSwap(const std::vector<LevelOrderSwap>& swaps, LevelDefinitionList& list);

}  // namespace LevelOrderConfigurator
}  // namespace vandoly
