/*
 * Loads the visibility flag, using initiallyVisible until a value has been stored, and writes it
 * back on every setVisible call.
 */
#include "game/sidegames/IdleArcadeBaseItemModel.h"

#include "game/flow/PersistenceUtils.h"

namespace vandoly::IdleArcade {

void IdleArcadeBaseItemModel::loadState() { visible = PersistenceUtils::getBool(getVisibilityKey(), initiallyVisible); }

void IdleArcadeBaseItemModel::saveState() { PersistenceUtils::setBool(getVisibilityKey(), visible); }

void IdleArcadeBaseItemModel::setVisible(bool b) {
  visible = b;
  saveState();
}

}  // namespace vandoly::IdleArcade
