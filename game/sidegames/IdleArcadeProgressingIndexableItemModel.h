#pragma once
// An indexed model whose instances progress with the wall clock, also while
// the app is closed: each stores the moment at which progress 0 would have
// started (epoch seconds, whole), never a progress value.
#include <string>

#include "game/sidegames/IdleArcadeIndexableItemModel.h"

namespace vandoly::IdleArcade {

class IdleArcadeProgressingIndexableItemModel : public IdleArcadeIndexableItemModel {
 public:
  virtual float getProgressingDuration() const = 0;
  virtual std::string getProgressKey() const = 0;

  void setProgress(int index, float progress);
  // 1 once the duration has elapsed (and for an instance never stored, or a
  // duration of 0 or less); below 0 when the clock was set back.
  float getProgress(int index) const;
  double getLastTimestamp(int index) const;
  void setLastTimestamp(int index, double timestamp);
  bool isProgressSaved(int index) const;

 private:
  std::string keyOf(int index) const { return getProgressKey() + std::to_string(index); }
};

}  // namespace vandoly::IdleArcade
