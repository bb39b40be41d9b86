/*
 * Writes a numbered title on the mock screen and puts timed locks on the ad wrapper.
 */
#include "game/economy/MockAdUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/common/StringUtils.h"
#include "game/economy/AdLock.h"
#include "game/economy/QuorrelAdManager.h"

namespace vandoly {

void MockAdUI::onStart() {
  // The first "Interstitial Ad" reads "Interstitial Ad 0", since the counter rises afterwards.
  if (text) text->text = title + " " + std::to_string(counter);
  ++counter;
  UIManager::onStart();
}

void MockAdUI::handleClose() {
  addLock();
  hideAndDestroy();
}

void MockAdUI::addLock() {
  QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get();
  if (!wrapper) return;
  engine::Log::info("Adding Ad lock for delay: " + StringUtils::numberText(delayBetweenAds));
  // The lock sits on the wrapper's object, not on this screen, so destroying the screen leaves it
  // in place.
  wrapper->object().addComponent<AdLock>()->life = delayBetweenAds;
}

namespace {

const engine::TypeRegistration<MockAdUI, UIManager> registration("MockAdUI", [](auto& t) {
  t.field("delayBetweenAds", &MockAdUI::delayBetweenAds)
      .field("text", &MockAdUI::text)
      .operation("handleClose", &MockAdUI::handleClose);
});

}  // namespace
}  // namespace vandoly
