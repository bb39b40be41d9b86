/*
 * Compares a price with the wallet's live count through CurrencyManager::Instance; a price equal
 * to the count is affordable, and nothing is deducted here.
 */
#include "game/economy/CurrencyController.h"

#include "engine/core/TypeRegistry.h"
#include "game/economy/CurrencyManager.h"

namespace vandoly {

bool CurrencyController::CanPurchase(int price) const {
  const CurrencyManager* wallet = CurrencyManager::Instance.get();
  return wallet && wallet->count >= price;
}

namespace {

const engine::TypeRegistration<CurrencyController, engine::Asset> registration(
    "CurrencyController", [](auto& t) { t.field("currentCoinAmount", &CurrencyController::currentCoinAmount); });

}  // namespace
}  // namespace vandoly
