/*
 * Adds a purchased flag and a purchase time to a countable item, each under its own preference
 * key, and keeps a shared list of the models that have begun.
 */
#include "game/sidegames/PurchasableItemModel.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TimeUtils.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly::IdleArcade {

std::vector<engine::Ref<PurchasableItemModel>> PurchasableItemModel::AllModels;

void PurchasableItemModel::OnBegin() {
  CountableItemModel::OnBegin();
  try {
    // The search keeps a model that begins more than once from being listed twice.
    if (std::find(AllModels.begin(), AllModels.end(), this) == AllModels.end()) AllModels.emplace_back(this);
  } catch (const std::exception& e) {
    engine::Log::error("PurchasableItemModel \"" + id + "\" could not be listed: " + e.what());
  }
}

void PurchasableItemModel::loadState() {
  CountableItemModel::loadState();
  purchased = PersistenceUtils::getBool(getPurchasedKey(), false);
}

void PurchasableItemModel::saveState() {
  CountableItemModel::saveState();
  PersistenceUtils::setBool(getPurchasedKey(), purchased);
}

void PurchasableItemModel::setPurchased(bool b) {
  purchased = b;
  if (!b) {
    saveState();
    return;
  }
  engine::Preferences::setInt(getPurchaseTimeKey(), static_cast<int>(TimeUtils::getEpochSeconds()));
  engine::Preferences::save();
  setVisible(true);
}

bool PurchasableItemModel::wasPurchasedRecently() const {
  // A missing stamp reads as 0, which makes an item that was never bought count as long past. A
  // stamp of 1000 gives true up to second 1002 and false from 1003.
  return TimeUtils::getEpochSeconds() < engine::Preferences::getInt(getPurchaseTimeKey(), 0) + 3;
}

}  // namespace vandoly::IdleArcade
