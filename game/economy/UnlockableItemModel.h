#pragma once
// A reward earned over the regular levels before a marked level. The level
// list writes its unlock window when it builds.
#include <string>

#include "engine/content/Asset.h"

namespace vandoly {

class UnlockableItemModel : public engine::Asset {
 public:
  std::string itemId;
  // 1-based index of the last regular level of the window.
  int levelIndexAtWhichItsUnlocked = 0;
  // Window length, at most 5.
  int numberOfStepsToUnlock = 0;
};

}  // namespace vandoly
