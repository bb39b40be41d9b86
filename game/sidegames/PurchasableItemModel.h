#pragma once
// Something bought with gems: `count` is the price still to pay. Buying
// stamps the moment (and flushes the store) before showing the item.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/sidegames/CountableItemModel.h"

namespace vandoly::IdleArcade {

class PurchasableItemModel : public CountableItemModel {
 public:
  // Every purchasable model activated in this run, once each, in activation
  // order; a model unloaded since reads as null.
  static std::vector<engine::Ref<PurchasableItemModel>> AllModels;
  bool purchased = false;

  void OnBegin() override;
  void loadState() override;
  void saveState() override;

  bool isPuchased() const { return purchased; }
  void setPurchased(bool b);
  // Bought less than 3 s ago.
  bool wasPurchasedRecently() const;
  std::string getPurchasedKey() const { return "idlearcade:purchased:" + id; }
  std::string getPurchaseTimeKey() const { return getPurchasedKey() + "time"; }
};

}  // namespace vandoly::IdleArcade
