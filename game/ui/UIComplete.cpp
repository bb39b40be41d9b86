/*
 * Awards currency on the level-complete screen and animates the gain. onStart() launches
 * doAwardCurrency(), which runs the base start, shows the old total, credits the wallet, waits and
 * then calls animateCurrencyInstances(). That starts one counting tween and a batch of coin
 * flights, each with its own sequence that destroys its coin at the end. `currencyCount` stays at
 * the total before the award, and the count-up is computed from it.
 */
#include "game/ui/UIComplete.h"

#include <memory>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIUtils.h"

namespace vandoly {

void UIComplete::onStart() { startRoutine(doAwardCurrency()); }

engine::Routine UIComplete::doAwardCurrency() {
  UIManager::onStart();
  CurrencyManager* wallet = CurrencyManager::Instance.get();
  currencyCount = wallet ? wallet->count : 0;
  showCurrencyCount(currencyCount);
  const GameManager* manager = GameManager::Instance.get();
  if (!allowAddingCurrency || (manager && manager->isSpecialLevelLoaded()) || !wallet) co_return;
  // The wallet is credited before the wait, so closing the screen during the delay loses only the
  // animation, not the award.
  wallet->addCurrency(currencyPerLevel);
  co_await engine::waitSeconds(kAwardDelay);
  animateCurrencyInstances();
}

void UIComplete::showCurrencyCount(int count) {
  if (currencyCountText) currencyCountText->setText(std::to_string(count));
}

void UIComplete::animateCurrencyInstances() {
  // The tween's getter and setter outlive this call, so they share the running value through the
  // heap. With 300 in the wallet and 150 per level it runs from 300 to 450.
  auto shown = std::make_shared<int>(currencyCount);
  engine::Tweens::to([shown] { return *shown; },
                     [this, shown](int value) {
                       *shown = value;
                       showCurrencyCount(value);
                     },
                     currencyCount + currencyPerLevel, kCountDuration)
      .setStartValue(currencyCount)
      .setTarget(this);
  for (int i = 0; i < kFlyingCoins; ++i) animateCurrencyInstance();
}

void UIComplete::animateCurrencyInstance() {
  if (!currencyEffectImage || !currencyBadgeImage) return;
  engine::Random& random = engine::Random::shared();
  // Each axis gets its own offset from -250 to 250, so the coins scatter over a square around the
  // template.
  const engine::Vec3 spread(random.range(-kCoinSpread, kCoinSpread), random.range(-kCoinSpread, kCoinSpread), 0.0f);
  engine::SceneObject& original = currencyEffectImage->object();
  engine::Transform& from = original.transform();
  engine::SceneObject& coin = UIUtils::spawnFlyingIcon(original, from.position());
  engine::Transform& t = coin.transform();

  engine::Ref<engine::SceneObject> flying = &coin;
  engine::Sequence& flight = engine::Tweens::sequence();
  flight.append(engine::TransformTweens::localMove(t, from.localPosition() + spread, kCoinSpreadDuration)
                    .setEase(engine::Ease::OutCubic));
  // Both legs use local coordinates, so coin, template and badge must sit in matching parent
  // spaces. The legs take 0.25 + 0.75 s, as long as the count-up, so the coins land as the number
  // settles.
  flight.append(engine::TransformTweens::localMove(t, currencyBadgeImage->object().transform().localPosition(), kCoinFlightDuration)
                    .setEase(engine::Ease::InOutSine));
  flight.appendCallback([flying] {
    if (flying) engine::destroy(flying.get());
  });
  flight.setTarget(&t);
}

namespace {

const engine::TypeRegistration<UIComplete, UIManager> registration("UIComplete", [](auto& t) {
  t.field("currencyBadgeImage", &UIComplete::currencyBadgeImage)
      .field("currencyEffectImage", &UIComplete::currencyEffectImage)
      .field("currencyCountText", &UIComplete::currencyCountText)
      .field("titleText", &UIComplete::titleText)
      .field("showAdOnStart", &UIComplete::showAdOnStart)
      .field("allowShowingAdOnEnd", &UIComplete::allowShowingAdOnEnd)
      .field("allowAddingCurrency", &UIComplete::allowAddingCurrency)
      .field("chapterComplete", &UIComplete::chapterComplete)
      .field("currencyPerLevel", &UIComplete::currencyPerLevel);
});

}  // namespace
}  // namespace vandoly
