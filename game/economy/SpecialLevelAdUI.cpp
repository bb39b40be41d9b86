/*
 * Runs the advert from opening to the player's choice. onStart() picks a definition by advert
 * kind, lets it customise the screen, creates the preview scene and lets the matching pack into
 * the store a frame later. Claim leads to the store unless the definition takes the click over; no
 * thanks moves on to the next level.
 */
#include "game/economy/SpecialLevelAdUI.h"

#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "game/economy/CoupleDancingLevelPackManager.h"
#include "game/economy/LovePosesLevelPackManager.h"
#include "game/economy/PoleDancingLevelPackManager.h"
#include "game/economy/SpecialLevelAdDefinition.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"

namespace vandoly {

namespace {

// Disables only; nothing here turns a button back on.
void setInteractable(const engine::Ref<engine::Button>& button) {
  if (button) button->interactable = false;
}

}  // namespace

void SpecialLevelAdUI::onStart() {
  definition = nullptr;
  // The first match wins, so of two entries for one kind the later is never used.
  for (const auto& candidate : definitions)
    if (candidate && candidate->specialLevelAd == specialLevelAd) {
      definition = candidate;
      break;
    }
  if (definition) definition->customize(*this);
  else engine::Log::error("Special ad definition not found!! " + std::string(engine::enumName(specialLevelAd)));
  // Must follow customize(), which may replace rewardScene.
  createRewardScene();
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play("ChestUnlock");
  startRoutine(markAllowShowingInStore());
  UIManager::onStart();
}

void SpecialLevelAdUI::createRewardScene() {
  if (rewardScene) engine::instantiate(*rewardScene, &transform());
}

engine::Routine SpecialLevelAdUI::markAllowShowingInStore() {
  co_await engine::nextFrame();
  SpecialLevelPackManager* pack = nullptr;
  switch (specialLevelAd) {
    case SpecialLevelAd::PoleDancing: pack = PoleDancingLevelPackManager::Instance.get(); break;
    case SpecialLevelAd::LovePoses: pack = LovePosesLevelPackManager::Instance.get(); break;
    case SpecialLevelAd::CoupleDancing: pack = CoupleDancingLevelPackManager::Instance.get(); break;
    // The remaining kinds let no pack in.
    default: break;
  }
  if (pack) pack->markAllowShowingInStore();
}

void SpecialLevelAdUI::handleClaimClick() {
  setInteractable(claimButton);
  if (definition && definition->interceptClaimClick(*this)) return;
  GameManager* game = GameManager::Instance.get();
  UIStore* store = game ? game->showStoreUi() : nullptr;
  if (!store) return;
  // VIP is the fallback when no definition matched.
  store->levelPackSelection = definition ? definition->pack : UIStore::LevelPackSelection::VIP;
  store->autoClickClaimButtonOnStart = true;
}

void SpecialLevelAdUI::handleNoThanksClick() {
  // Both buttons go off so that a second click cannot start another transition or a claim.
  setInteractable(claimButton);
  setInteractable(noThanksButton);
  if (GameManager* game = GameManager::Instance.get()) game->transitionToNextLevel(true, true, nullptr, nullptr);
}

}  // namespace vandoly
