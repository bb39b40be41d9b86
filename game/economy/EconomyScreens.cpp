// Registration of the screens of the packs, rewards and advertisements.
#include "engine/core/TypeRegistry.h"
#include "game/economy/InternetRequiredUI.h"
#include "game/economy/PercentageRewardUI.h"
#include "game/economy/RewardScene.h"
#include "game/economy/SpecialLevelAdDefinition.h"
#include "game/economy/SeasonalRewardModel.h"
#include "game/economy/SpecialLevelAdProgressionUI.h"
#include "game/economy/SpecialLevelAdUI.h"
#include "game/economy/SpecialLevelIntroUI.h"
#include "game/economy/VIPRewardUI.h"

namespace vandoly {
namespace {

using engine::TypeRegistration;

// Constructing the object does the registering, during static initialisation; nothing here reads
// it afterwards. The strings are spelled separately from the members, so renaming a member leaves
// its registered name as it was unless the string is changed too.
const TypeRegistration<InternetRequiredUI, UIManager> internetType("InternetRequiredUI", [](auto& t) {
  t.field("offlineChallengeButton", &InternetRequiredUI::offlineChallengeButton)
      .operation("handleOfflineChallengeButtonClick", &InternetRequiredUI::handleOfflineChallengeButtonClick);
});
// Stands above VIPRewardUI and SpecialLevelAdProgressionUI, which name it as their base: objects
// in one file are constructed from top to bottom, so it is registered before them. Its two buttons
// each have a click operation in the same table.
const TypeRegistration<PercentageRewardUI, UIManager> percentageType("PercentageRewardUI", [](auto& t) {
  t.field("rewardImage", &PercentageRewardUI::rewardImage)
      .field("rewardImageOutline", &PercentageRewardUI::rewardImageOutline)
      .field("unlockedLocalizedString", &PercentageRewardUI::unlockedLocalizedString)
      .field("unlockedText", &PercentageRewardUI::unlockedText)
      .field("boostPercentageButton", &PercentageRewardUI::boostPercentageButton)
      .field("noThanksButton", &PercentageRewardUI::noThanksButton)
      .field("avoidShowingPercentageBoost", &PercentageRewardUI::avoidShowingPercentageBoost)
      .field("showAdOnStart", &PercentageRewardUI::showAdOnStart)
      .operation("handleBoostPercentageButtonClick", &PercentageRewardUI::handleBoostPercentageButtonClick)
      .operation("handleNoThanksButtonClick", &PercentageRewardUI::handleNoThanksButtonClick);
});
// Lists only what this type adds to PercentageRewardUI; the reward image, the boost and no-thanks
// buttons and their operations are named in that type's table above.
const TypeRegistration<VIPRewardUI, PercentageRewardUI> rewardType("VIPRewardUI", [](auto& t) {
  t.field("vipSceneImage", &VIPRewardUI::vipSceneImage)
      .field("levelText", &VIPRewardUI::levelText)
      .field("claimButton", &VIPRewardUI::claimButton)
      .operation("handleClaimButtonClick", &VIPRewardUI::handleClaimButtonClick);
});
// Claim and no-thanks have operations here, while playButton is registered as a field alone.
const TypeRegistration<SpecialLevelAdUI, UIManager> advertType("SpecialLevelAdUI", [](auto& t) {
  t.field("claimButton", &SpecialLevelAdUI::claimButton)
      .field("playButton", &SpecialLevelAdUI::playButton)
      .field("noThanksButton", &SpecialLevelAdUI::noThanksButton)
      .field("specialLevelAd", &SpecialLevelAdUI::specialLevelAd)
      .field("isStory", &SpecialLevelAdUI::isStory)
      .field("title", &SpecialLevelAdUI::title)
      .field("claimButtonTextTitles", &SpecialLevelAdUI::claimButtonTextTitles)
      .field("rewardScene", &SpecialLevelAdUI::rewardScene)
      .field("textSpeechBubbleSprite", &SpecialLevelAdUI::textSpeechBubbleSprite)
      .field("definitions", &SpecialLevelAdUI::definitions)
      .operation("handleClaimClick", &SpecialLevelAdUI::handleClaimClick)
      .operation("handleNoThanksClick", &SpecialLevelAdUI::handleNoThanksClick);
});
// Shares three button names and a title with SpecialLevelAdUI, but its registered base is
// UIManager, so it has to name them itself. No operation is registered.
const TypeRegistration<SpecialLevelIntroUI, UIManager> introType("SpecialLevelIntroUI", [](auto& t) {
  t.field("playButton", &SpecialLevelIntroUI::playButton)
      .field("claimButton", &SpecialLevelIntroUI::claimButton)
      .field("noThanksButton", &SpecialLevelIntroUI::noThanksButton)
      .field("title", &SpecialLevelIntroUI::title);
});
// Like VIPRewardUI it extends PercentageRewardUI, so its own table needs just the model and the
// title.
const TypeRegistration<SpecialLevelAdProgressionUI, PercentageRewardUI> progressionType(
    "SpecialLevelAdProgressionUI", [](auto& t) {
      t.field("specialAdProgressionItemModel", &SpecialLevelAdProgressionUI::specialAdProgressionItemModel)
          .field("title", &SpecialLevelAdProgressionUI::title);
    });

}  // namespace
}  // namespace vandoly
