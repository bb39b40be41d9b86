#include "game/economy/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"

namespace vandoly {

using engine::Preferences;

void CurrencyManager::onCreate() {
  Instance = this;
  count = std::max(0, Preferences::getInt(CURRENCY_COUNT_CONFIG, 0));
}

void CurrencyManager::addCurrency(int amount) {
  // In 64 bits, so that no sum of two ints overflows before the clamp.
  const long long sum = static_cast<long long>(count) + amount;
  count = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
  Preferences::setInt(CURRENCY_COUNT_CONFIG, count);
  Preferences::save();
}

namespace {

const engine::TypeRegistration<CurrencyManager, engine::Behaviour> registration("CurrencyManager");

}  // namespace
}  // namespace vandoly
