#pragma once
// A special level advertised over the regular levels before it. The level
// list writes its unlock window when it builds.
#include <string>

#include "engine/content/Asset.h"

namespace vandoly {

class SpecialAdProgressionItemModel : public engine::Asset {
 public:
  std::string id;  // goes into the stored keys
  // Upper bound of numberOfStepsToUnlock.
  int maxStepCount = 10;
  // 1-based index of the last regular level of the window.
  int levelIndexAtWhichItsUnlocked = 0;
  // Window length.
  int numberOfStepsToUnlock = 0;
  // Steps granted by a boost; kept in memory only.
  int numberOfSkippedSteps = 0;

  // The item of the active level list whose window holds the current
  // regular level; none while a special level is loaded, once the list has
  // looped, or without a GameManager.
  static SpecialAdProgressionItemModel* tryGetAvailableSpecialAdProgression();
  // The stored shown flag, "SepcialAdLevelShown" + id.
  virtual bool wasShown() const;
  // The regular levels after levelIndexAtWhichItsUnlocked - numberOfStepsToUnlock,
  // up to levelIndexAtWhichItsUnlocked.
  bool windowContains(int levelIndex) const;
};

}  // namespace vandoly
