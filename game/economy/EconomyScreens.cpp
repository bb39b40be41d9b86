// Registration of the screens of the packs, rewards and advertisements.
#include "engine/core/TypeRegistry.h"
#include "game/economy/InternetRequiredUI.h"
#include "game/economy/SeasonalRewardModel.h"
#include "game/economy/SpecialLevelAdProgressionUI.h"
#include "game/economy/SpecialLevelAdUI.h"
#include "game/economy/SpecialLevelIntroUI.h"
#include "game/economy/VIPRewardUI.h"

namespace vandoly {
namespace {

using engine::TypeRegistration;

const TypeRegistration<InternetRequiredUI, UIManager> internetType("InternetRequiredUI");
const TypeRegistration<VIPRewardUI, UIManager> rewardType("VIPRewardUI");
const TypeRegistration<SpecialLevelAdUI, UIManager> advertType(
    "SpecialLevelAdUI", [](auto& t) { t.field("specialLevelAd", &SpecialLevelAdUI::specialLevelAd); });
const TypeRegistration<SpecialLevelIntroUI, UIManager> introType("SpecialLevelIntroUI", [](auto& t) {
  t.field("playButton", &SpecialLevelIntroUI::playButton)
      .field("claimButton", &SpecialLevelIntroUI::claimButton)
      .field("noThanksButton", &SpecialLevelIntroUI::noThanksButton)
      .field("title", &SpecialLevelIntroUI::title);
});
const TypeRegistration<SpecialLevelAdProgressionUI, UIManager> progressionType(
    "SpecialLevelAdProgressionUI", [](auto& t) {
      t.field("showAdOnStart", &SpecialLevelAdProgressionUI::showAdOnStart)
          .field("specialAdProgressionItemModel", &SpecialLevelAdProgressionUI::specialAdProgressionItemModel);
    });
const TypeRegistration<SeasonalRewardModel, engine::Asset> seasonalType("SeasonalRewardModel");

}  // namespace
}  // namespace vandoly
