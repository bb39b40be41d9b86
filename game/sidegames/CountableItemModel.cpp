/*
 * Adds a stored count to the base model's visibility.
 */
#include "game/sidegames/CountableItemModel.h"

#include "engine/services/PreferenceStore.h"

namespace vandoly::IdleArcade {

void CountableItemModel::loadState() {
  IdleArcadeBaseItemModel::loadState();
  // initialCount applies only until the first save; setVisible also stores the count, so later
  // changes to initialCount have no effect.
  count = engine::Preferences::getInt(getCounterKey(), initialCount);
}

void CountableItemModel::saveState() {
  IdleArcadeBaseItemModel::saveState();
  engine::Preferences::setInt(getCounterKey(), count);
}

void CountableItemModel::setCount(int c) {
  count = c;
  saveState();
}

}  // namespace vandoly::IdleArcade
