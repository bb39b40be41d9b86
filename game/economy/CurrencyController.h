#pragma once
// A data asset shared by the story and home-decoration screens: whether the
// wallet affords a price.
#include "engine/content/Asset.h"

namespace vandoly {

class CurrencyController : public engine::Asset {
 public:
  int currentCoinAmount = 0;  // not used: the wallet holds the count

  // False without a wallet.
  bool CanPurchase(int price) const;
};

}  // namespace vandoly
