#include "app/Progress.h"

#include "game/economy/CurrencyManager.h"
#include "game/flow/GameManager.h"

namespace vandoly {

std::string describeProgress() {
  const GameManager* manager = GameManager::Instance.get();
  if (!manager) return {};
  const CurrencyManager* wallet = CurrencyManager::Instance.get();
  return "at level " + std::to_string(manager->levelIndex) + " with " + std::to_string(wallet ? wallet->count : 0) +
         " gems";
}

}  // namespace vandoly
