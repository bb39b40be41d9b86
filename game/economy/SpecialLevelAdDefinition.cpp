/*
 * Fills an opened advert screen from a content asset and registers the asset types with their
 * fields. The base customize() writes texts, preview scene and buttons; the two variants build on
 * it, one by replacing the scene afterwards, the other by starting music first. The screen creates
 * its scene after this call, so the last value given to rewardScene is the one that appears.
 */
#include "game/economy/SpecialLevelAdDefinition.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void SpecialLevelAdDefinition::customize(SpecialLevelAdUI& ui) {
  if (ui.title) title.setTitle(*ui.title);
  for (const auto& text : ui.claimButtonTextTitles)
    if (text) claimButtonLabel.setTitle(*text);
  ui.rewardScene = rewardScene;
  if (ui.textSpeechBubbleSprite && ui.textSpeechBubbleSprite->text) {
    // Works on a copy, so the default text and table name are not written into the shared asset.
    UILocalizedTitle line = message;
    line.title = kDefaultMessage;
    line.localizedTitle.tableName = "UI";
    line.setTitle(*ui.textSpeechBubbleSprite->text);
  }
  // Without a required advertisement the play button takes the claim button's place.
  if (!rvRequiredToUnlock) {
    if (ui.claimButton) ui.claimButton->object().setActive(false);
    if (ui.playButton) ui.playButton->object().setActive(true);
  }
}

void LovePosesSpecialLevelAdDefinition::customize(SpecialLevelAdUI& ui) {
  SpecialLevelAdDefinition::customize(ui);
  const GameManager* game = GameManager::Instance.get();
  // Has to follow the base call, which sets the regular scene. Level 20 keeps that scene; level 21
  // gets the mild one.
  if (game && game->levelIndex > kMildFromLevel) ui.rewardScene = mildRewardSceneTemplate;
}

void CoupleDancingSpecialLevelAdDefinition::customize(SpecialLevelAdUI& ui) {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play("LatinMusic");
  SpecialLevelAdDefinition::customize(ui);
}

namespace {

using engine::TypeRegistration;

// Objects in one source file initialise top to bottom, so the base type is registered before the
// two derived from it.
const TypeRegistration<SpecialLevelAdDefinition, engine::Asset> baseType("SpecialLevelAdDefinition", [](auto& t) {
  t.field("pack", &SpecialLevelAdDefinition::pack)
      .field("specialLevelAd", &SpecialLevelAdDefinition::specialLevelAd)
      .field("message", &SpecialLevelAdDefinition::message)
      .field("claimButtonLabel", &SpecialLevelAdDefinition::claimButtonLabel)
      .field("title", &SpecialLevelAdDefinition::title)
      .field("rewardScene", &SpecialLevelAdDefinition::rewardScene)
      .field("rvRequiredToUnlock", &SpecialLevelAdDefinition::rvRequiredToUnlock);
});
const TypeRegistration<LovePosesSpecialLevelAdDefinition, SpecialLevelAdDefinition> lovePosesType(
    "LovePosesSpecialLevelAdDefinition",
    [](auto& t) { t.field("mildRewardSceneTemplate", &LovePosesSpecialLevelAdDefinition::mildRewardSceneTemplate); });
const TypeRegistration<CoupleDancingSpecialLevelAdDefinition, SpecialLevelAdDefinition> coupleType(
    "CoupleDancingSpecialLevelAdDefinition",
    [](auto& t) { t.field("alternateRewardScene", &CoupleDancingSpecialLevelAdDefinition::alternateRewardScene); });

}  // namespace
}  // namespace vandoly
