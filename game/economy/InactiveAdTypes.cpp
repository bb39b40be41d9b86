// Registration of the advertisement classes kept from the earlier set-up,
// and of the reward preview scenes' marker.
#include "engine/core/TypeRegistry.h"
#include "game/economy/Ad.h"
#include "game/economy/AdManager.h"
#include "game/economy/DisableIfRecordingAd.h"
#include "game/economy/EmergencyAlertUI.h"
#include "game/economy/LegacyAdManager.h"
#include "game/economy/RewardAd.h"
#include "game/economy/RewardScene.h"
#include "game/economy/TessmoInterstitialAd.h"
#include "game/economy/UIPoleDancingAd.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// Each constant does its work in its constructor, during static initialisation, so nothing needs
// to call it. The second template argument names the base type and the optional lambda binds the
// type's members.
const TypeRegistration<AdManager, Behaviour> adManagerType("AdManager", [](auto& t) {
  // The names are plain strings, separate from the member pointers beside them. Renaming a C++
  // member therefore leaves its registered name unchanged.
  t.field("delayBeforeAllowingFirstInterstitial", &AdManager::delayBeforeAllowingFirstInterstitial)
      .field("androidInterstitialAdUnitId", &AdManager::androidInterstitialAdUnitId)
      .field("androidRewardAdUnitId", &AdManager::androidRewardAdUnitId)
      .field("androidBannerAdUnitId", &AdManager::androidBannerAdUnitId)
      .field("iosInterstitialAdUnitId", &AdManager::iosInterstitialAdUnitId)
      .field("iosRewardAdUnitId", &AdManager::iosRewardAdUnitId)
      .field("iosBannerAdUnitId", &AdManager::iosBannerAdUnitId);
});
// The registered name joins namespace and class with a dot, while the C++ name uses the scope
// operator, so the two spellings have to be kept in step by hand.
const TypeRegistration<Tessmo::InterstitialAd, Behaviour> interstitialType("Tessmo.InterstitialAd", [](auto& t) {
  t.field("adUnitId", &Tessmo::InterstitialAd::adUnitId)
      .field("delayBetweenAds", &Tessmo::InterstitialAd::delayBetweenAds);
});
const TypeRegistration<RewardAd, Behaviour> rewardAdType("RewardAd", [](auto& t) {
  t.field("adUnitId", &RewardAd::adUnitId).field("delayBetweenAds", &RewardAd::delayBetweenAds);
});
// With no lambda, a type is registered by name and base alone and binds no members here.
const TypeRegistration<Ad, Behaviour> adType("Ad");
const TypeRegistration<LegacyAdManager, Behaviour> legacyType("LegacyAdManager");
const TypeRegistration<DisableIfRecordingAd, Behaviour> recordingType("DisableIfRecordingAd");
const TypeRegistration<RewardScene, Behaviour> rewardSceneType("RewardScene");
// The base given here is UIManager, the class's direct base, not Behaviour as for the types above.
const TypeRegistration<EmergencyAlertUI, UIManager> emergencyType("EmergencyAlertUI");
const TypeRegistration<UIPoleDancingAd, UIManager> poleType("UIPoleDancingAd", [](auto& t) {
  // Operations bind methods by name, so these click handlers have no direct call in this code.
  t.operation("handleClaimClick", &UIPoleDancingAd::handleClaimClick)
      .operation("handleNoThanksClick", &UIPoleDancingAd::handleNoThanksClick);
});

}  // namespace
}  // namespace vandoly
