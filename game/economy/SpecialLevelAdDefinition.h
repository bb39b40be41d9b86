#pragma once
// What a level-pack advert shows for one pack: title, claim label, speech
// bubble message, preview scene and the store page its claim opens.
#include "engine/content/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/economy/SpecialLevelAdUI.h"
#include "game/ui/LocalizedTitle.h"
#include "game/ui/UIStore.h"

namespace vandoly {

class SpecialLevelAdDefinition : public engine::Asset {
 public:
  static constexpr const char* kDefaultMessage = "You're gonna love these!";

  UIStore::LevelPackSelection pack = UIStore::LevelPackSelection::VIP;
  SpecialLevelAdUI::SpecialLevelAd specialLevelAd = SpecialLevelAdUI::SpecialLevelAd::PoleDancing;
  UILocalizedTitle message;  // of the speech bubble, from the "UI" table
  LocalizedTitle claimButtonLabel;
  LocalizedTitle title;
  engine::Ref<engine::SceneObject> rewardScene;
  bool rvRequiredToUnlock = true;

  virtual void customize(SpecialLevelAdUI& ui);
  // True when the definition took the claim over.
  virtual bool interceptClaimClick(SpecialLevelAdUI&) { return false; }
};

class LovePosesSpecialLevelAdDefinition : public SpecialLevelAdDefinition {
 public:
  static constexpr int kMildFromLevel = 20;
  engine::Ref<engine::SceneObject> mildRewardSceneTemplate;

  void customize(SpecialLevelAdUI& ui) override;
};

class CoupleDancingSpecialLevelAdDefinition : public SpecialLevelAdDefinition {
 public:
  engine::Ref<engine::SceneObject> alternateRewardScene;  // not shown

  void customize(SpecialLevelAdUI& ui) override;
};

}  // namespace vandoly
