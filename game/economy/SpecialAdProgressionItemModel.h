#pragma once
// A special level advertised over the regular levels before it. The level
// list writes its unlock window when it builds.
//
// Two stored flags, bools as int 1/0 (read as true only for 1), each write
// flushed: "SepcialAdLevelShown" + id (+ "0" for an indexed model), set when
// the progression is handed to its pack, and "SepcialAdLevelPlayed" + id
// (+ the index for an indexed model and an index of 0 or more), set when the
// level is unlocked.
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/ui/LocalizedTitle.h"

namespace vandoly {

class SpecialLevelPackManager;

class SpecialAdProgressionItemModel : public engine::Asset {
 public:
  std::string id;  // goes into the stored keys
  // Upper bound of numberOfStepsToUnlock.
  int maxStepCount = 10;
  // The model stands for several levels: the stored keys get an index suffix.
  bool indexed = false;
  // 1-based index of the last regular level of the window.
  int levelIndexAtWhichItsUnlocked = 0;
  // Window length.
  int numberOfStepsToUnlock = 0;
  // Steps granted by a boost; kept in memory only.
  int numberOfSkippedSteps = 0;
  // Pictures of the progression, one per step (sprite names).
  std::vector<std::string> progressionSprites;
  LocalizedTitle title;  // of the progression screen
  engine::Ref<engine::SceneObject> rewardSceneTemplate;  // preview scene
  // The pack the level belongs to; written by the pack as it initialises.
  engine::Ref<SpecialLevelPackManager> manager;

  // The item of the active level list whose window holds the current
  // regular level; none while a special level is loaded, once the list has
  // looped, or without a GameManager.
  static SpecialAdProgressionItemModel* tryGetAvailableSpecialAdProgression();
  virtual bool wasShown() const;
  virtual void markAsShown();
  virtual bool wasUnlocked() const { return wasUnlocked(-1); }
  virtual bool wasUnlocked(int index) const;
  virtual void markAsUnlocked(int index);
  virtual void markAsUnlocked() { markAsUnlocked(-1); }
  // Of the main level index as the level-complete screen left it, moved on
  // by the boosted steps.
  virtual float getFromCompletionPercentage() const;
  virtual float getToCompletionPercentage() const;
  // 0 before the window, then one step per level up to 1 at its last level.
  virtual float getCompletionPercentgageForLevelIndex(int levelIndex) const;
  // Empty without sprites.
  virtual std::string getSprite() const;
  virtual std::string getSprite(int spriteIndex) const;
  virtual const LocalizedTitle& getTitle() const { return title; }
  virtual int getProgressionStepIndexForLevelIndex(int levelIndex) const;
  // The regular levels after levelIndexAtWhichItsUnlocked - stepCount(), up
  // to levelIndexAtWhichItsUnlocked.
  bool windowContains(int levelIndex) const;
  // A window never has fewer than one step, whatever maxStepCount says.
  int stepCount() const { return numberOfStepsToUnlock < 1 ? 1 : numberOfStepsToUnlock; }

  std::string shownKey() const;
  std::string playedKey(int index) const;
};

}  // namespace vandoly
