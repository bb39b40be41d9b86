/*
 * Turns the level index into the stretch between two unlock thresholds, then animates the reward
 * picture across it. onStart walks unlockLevelIndexes to find that stretch and the index k that
 * picks the sprite, outline and message alike. It passes the filled share before and after this
 * day to playFill, which queues the tweens. With nothing left to unlock, or incomplete reward
 * data, hideReward switches the pictures off instead. Either way the base's onStart runs last.
 */
#include "game/ui/UIReward.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/StringUtils.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void UIReward::onStart() {
  const GameManager* game = GameManager::Instance.get();
  // Without a GameManager the screen counts as day 1.
  const int level = game ? game->levelIndex : 1;
  if (levelText) levelText->setText("Day " + std::to_string(level));
  if (unlockLevelIndexes.empty()) {
    engine::Log::error("UIReward: the screen has no unlockLevelIndexes");
    hideReward();
    UIManager::onStart();
    return;
  }
  // The last threshold reached and the one after it.
  int reached = 1, next = unlockLevelIndexes.front();
  // k indexes the reward being worked towards, not the one already reached. With thresholds 3, 7,
  // 12 and level 5, the loop stops after the first entry: reached 3, next 7, k 1. On level 2 it
  // never runs, so the stretch starts from 1 and leads to 3 with k 0.
  size_t k = 0;
  for (size_t i = 0; i < unlockLevelIndexes.size() && unlockLevelIndexes[i] <= level; ++i) {
    reached = unlockLevelIndexes[i];
    if (i + 1 < unlockLevelIndexes.size()) {
      next = unlockLevelIndexes[i + 1];
      k = i + 1;
    }
  }
  // At the last threshold reached catches up with next (12 and 12 in the example above), so the
  // difference is 0. This test also keeps the division below from a zero span.
  if (next - reached <= 0) {
    hideReward();
  } else if (k >= rewardSprites.size() || k >= rewardOutlineSprites.size() || k >= unlockMessages.size()) {
    engine::Log::error("UIReward: reward " + std::to_string(k) + " has no picture, outline or message");
    hideReward();
  } else {
    if (rewardImage) rewardImage->setSprite(rewardSprites[k]);
    if (rewardImageOutline) rewardImageOutline->setSprite(rewardOutlineSprites[k]);
    if (unlockedText) {
      std::string message = unlockMessages[k];
      StringUtils::toUpperCase(message);
      unlockedText->setText(std::move(message));
    }
    // The bar moves by one day's share: level 5 between 3 and 7 fills from 0.5 to 0.75. Level 6
    // fills from 0.75 to exactly 1, so the pop comes on the last level before the threshold's own
    // index.
    const float span = static_cast<float>(next - reached);
    playFill(static_cast<float>(level - reached) / span, static_cast<float>(level - reached + 1) / span);
  }
  UIManager::onStart();
}

void UIReward::hideReward() {
  if (rewardImage) rewardImage->object().setActive(false);
  if (rewardImageOutline) rewardImageOutline->object().setActive(false);
}

void UIReward::playFill(float from, float to) {
  engine::Image* image = rewardImage.get();
  if (!image) return;
  // Set at once, so the earlier share is what shows during the delay before the fill starts.
  image->setFillAmount(from);
  engine::Sequence& fill = engine::Tweens::sequence();
  fill.appendInterval(kFillDelaySeconds).append(engine::UiTweens::fillAmount(*image, to, kFillSeconds));
  // A partial fill ends here; what is appended below plays only on the day that completes the
  // stretch.
  if (to < 1.0f) return;
  // This level unlocks the reward: it pops while its message comes up.
  engine::Image* outline = rewardImageOutline.get();
  // Joined tweens run alongside the last appended one. The picture grows and fades out while the
  // outline grows with it, then both return to scale 1 and the picture fades back in. The message
  // stays up.
  fill.append(engine::TransformTweens::scale(image->transform(), kPopScale, kPopSeconds))
      .join(engine::UiTweens::fade(*image, 0.0f, kPopSeconds));
  if (outline) fill.join(engine::TransformTweens::scale(outline->transform(), kPopScale, kPopSeconds));
  if (unlockedText) fill.join(engine::UiTweens::fade(*unlockedText, 1.0f, kPopSeconds));
  fill.append(engine::TransformTweens::scale(image->transform(), 1.0f, kPopSeconds))
      .join(engine::UiTweens::fade(*image, 1.0f, kPopSeconds));
  if (outline) fill.join(engine::TransformTweens::scale(outline->transform(), 1.0f, kPopSeconds));
}

// Agrees with the screen's own end of rewards: with a last threshold of 12, level 11 gives true
// and level 12 false.
bool UIReward::isNextRewardAvailable() const {
  const GameManager* game = GameManager::Instance.get();
  return game && !unlockLevelIndexes.empty() && game->levelIndex < unlockLevelIndexes.back();
}

namespace {

const engine::TypeRegistration<UIReward, UIManager> registration("UIReward", [](auto& t) {
  t.field("rewardSprites", &UIReward::rewardSprites)
      .field("rewardOutlineSprites", &UIReward::rewardOutlineSprites)
      .field("unlockLevelIndexes", &UIReward::unlockLevelIndexes)
      .field("unlockMessages", &UIReward::unlockMessages)
      .field("rewardImage", &UIReward::rewardImage)
      .field("rewardImageOutline", &UIReward::rewardImageOutline)
      .field("unlockedText", &UIReward::unlockedText)
      .field("levelText", &UIReward::levelText);
});

}  // namespace
}  // namespace vandoly
