#pragma once
// The gem wallet of the game scene, reached through Instance: one count,
// stored as int "CurrencyCount", that every screen reads directly (`count`)
// and that changes only through addCurrency and removeCurrency. Each change
// is written and flushed at once, so gems earned just before the app is
// killed are kept. A change that belongs with other stored writes (a price
// and the item it buys, a claim and its reward, a level's gems and the next
// level index) runs inside one engine::Preferences::batch with them: the
// flush then waits for the batch's end and a kill keeps all or none. There
// are no change notifications: screens read the count when they need it
// (CurrencyPanel refreshes itself every second).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class CurrencyManager : public engine::Behaviour {
 public:
  static constexpr const char* CURRENCY_COUNT_CONFIG = "CurrencyCount";
  inline static engine::Ref<CurrencyManager> Instance;

  int count = 0;  // never below 0

  // Registers and restores the stored count.
  void onCreate() override;

  // A signed change; a loss larger than the count leaves 0.
  void addCurrency(int amount);
  void removeCurrency(int amount) { addCurrency(-amount); }
  int getCurrencyCount() const { return count; }
};

}  // namespace vandoly
