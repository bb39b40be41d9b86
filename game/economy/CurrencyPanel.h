#pragma once
// The on-screen gem counter. While `updatePeriodically` is on it writes the
// wallet's count on activation and then every second (scaled time); a caller
// that runs its own count-up (animateCount) clears it first, and the panel
// then keeps the last value written until it is activated again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

namespace vandoly {

class CurrencyPanel : public engine::Behaviour {
 public:
  static constexpr float kRefreshPeriod = 1.0f;  // seconds

  engine::Ref<engine::Text> text;  // where the count is written
  bool updatePeriodically = true;

  void onActivate() override;

  // The wallet's count (0 without a wallet).
  void updateText();
  void updateText(int value);
  // Counts from `from` to `to` over `duration` seconds with the default ease.
  void animateCount(float duration, int from, int to);

 private:
  engine::Routine doRefresh();
};

}  // namespace vandoly
