/*
 * Turns progress into a start time and back, so nothing has to tick or be saved while time passes.
 * Every instance has its own preference key, made from the model's key and the index.
 */
#include "game/sidegames/IdleArcadeProgressingIndexableItemModel.h"

#include "engine/services/PreferenceStore.h"
#include "game/common/TimeUtils.h"

namespace vandoly::IdleArcade {

void IdleArcadeProgressingIndexableItemModel::setProgress(int index, float progress) {
  // With a duration of 60, setting 0.5 at second 1000 stores 970; at second 1015 getProgress
  // returns 45 / 60 = 0.75.
  setLastTimestamp(index, TimeUtils::getEpochSeconds() - getProgressingDuration() * progress);
}

float IdleArcadeProgressingIndexableItemModel::getProgress(int index) const {
  const double duration = getProgressingDuration();
  const double elapsed = TimeUtils::getEpochSeconds() - getLastTimestamp(index);
  // A zero duration would divide by zero (NaN once time stands still).
  if (duration <= 0.0 || elapsed >= duration) return 1.0f;
  return static_cast<float>(elapsed / duration);
}

double IdleArcadeProgressingIndexableItemModel::getLastTimestamp(int index) const {
  return engine::Preferences::getInt(keyOf(index), 0);
}

void IdleArcadeProgressingIndexableItemModel::setLastTimestamp(int index, double timestamp) {
  // The cast drops the fraction of a second, so progress can read back up to one second further on
  // than it was set.
  engine::Preferences::setInt(keyOf(index), static_cast<int>(timestamp));
}

bool IdleArcadeProgressingIndexableItemModel::isProgressSaved(int index) const {
  return engine::Preferences::hasKey(keyOf(index));
}

}  // namespace vandoly::IdleArcade
