/*
 * Writes a number into a text, either the wallet's count polled by a routine or a tweened count-up
 * requested by a caller. Both paths end in updateText(int), so the two must not run together.
 */
#include "game/economy/CurrencyPanel.h"

#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/economy/CurrencyManager.h"

namespace vandoly {

void CurrencyPanel::onActivate() {
  updateText();
  startRoutine(doRefresh());
}

engine::Routine CurrencyPanel::doRefresh() {
  // Tested again after every wait and before the write, so clearing the flag stops the routine
  // without one more refresh.
  while (updatePeriodically) {
    updateText();
    co_await engine::waitSeconds(kRefreshPeriod);
  }
}

void CurrencyPanel::updateText() {
  const CurrencyManager* wallet = CurrencyManager::Instance.get();
  updateText(wallet ? wallet->count : 0);
}

void CurrencyPanel::updateText(int value) {
  if (text) text->text = std::to_string(value);
}

void CurrencyPanel::animateCount(float duration, int from, int to) {
  // Getter and setter share this value, which outlives the call.
  auto shown = std::make_shared<int>(from);
  engine::Tweens::to([shown] { return *shown; },
                     [this, shown](int value) {
                       *shown = value;
                       updateText(value);
                     },
                     to, duration)
      .setStartValue(from)
      .setTarget(this);
}

namespace {

const engine::TypeRegistration<CurrencyPanel, engine::Behaviour> registration("CurrencyPanel", [](auto& t) {
  t.field("text", &CurrencyPanel::text).field("updatePeriodically", &CurrencyPanel::updatePeriodically);
});

}  // namespace
}  // namespace vandoly
