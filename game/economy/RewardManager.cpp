/*
 * Builds the VIP reward ladder from a level list and keeps the player's progress along it in
 * Preferences. onStart restores the progress and then fills the ladder; until then no reward is
 * current. Advancing through levels adds percentage to the current reward, and claiming or
 * dismissing a full one moves the index to the next. The changes to progress end in saveState, so
 * the stored values follow the fields.
 */
#include "game/economy/RewardManager.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"

namespace vandoly {

using engine::Preferences;

void RewardManager::onCreate() { Instance = this; }

void RewardManager::onStart() {
  loadState();
  buildLadder();
}

void RewardManager::buildLadder() {
  LevelDefinitionList* instance = nullptr;
  if (levelDefinitionList) {
    // The ladder works on a copy parented to this object, so the level indices and customization
    // functions set below land on the copy's definitions. The field then names the copy, or null
    // when there was no list, which leaves the ladder empty.
    engine::SceneObject* copy = engine::instantiate(levelDefinitionList->object(), engine::Vec3(0.0f),
                                                    engine::Quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
    instance = copy ? copy->getComponent<LevelDefinitionList>() : nullptr;
  }
  levelDefinitionList = instance;
  rewards.clear();
  if (!instance) return;
  instance->initialize();
  for (const auto& entry : instance->getLevels()) {
    auto* reward = dynamic_cast<RewardDefinition*>(entry.get());
    // Other kinds of level are skipped and take no position: reward, plain level, reward gives
    // positions 1 and 2. Positions start at 1 while currentRewardIndex starts at 0, so rewards[0]
    // carries levelIndex 1.
    if (!reward) continue;
    rewards.emplace_back(reward);
    const int position = static_cast<int>(rewards.size());
    reward->levelIndex = position;
    engine::Ref<RewardDefinition> definition = reward;
    reward->levelInstanceCustomizationFunc = [definition, position](Level& level) {
      level.isSpecialLevel = true;
      level.specialLevelPackName = VipPackName;
      level.levelIndex = position;
      // A restart inside a VIP level is sent back through GameManager with the same definition;
      // without a GameManager nothing happens.
      level.willInterceptRestart = [definition] {
        if (GameManager* game = GameManager::Instance.get())
          game->transitionToNextLevel(true, true, definition.get(), nullptr);
      };
    };
  }
}

void RewardManager::loadState() {
  currentRewardIndex = Preferences::getInt(CurrentRewardIndexConfig, 0);
  previousRewardPercentage = Preferences::getFloat(PreviousRewardPercentageConfig, 0.0f);
  currentRewardPercentage = Preferences::getFloat(CurrentRewardPercentageConfig, 0.0f);
  exclamationMark = Preferences::getInt(exclamationMarkNotificationPrefKey, 0) == 1;
  engine::Log::info("RewardManager.loadState() " + std::to_string(previousRewardPercentage));
}

void RewardManager::saveState() {
  engine::Log::info("RewardManager.saveState() " + std::to_string(previousRewardPercentage));
  Preferences::batch([this] {
    Preferences::setInt(CurrentRewardIndexConfig, currentRewardIndex);
    Preferences::setFloat(PreviousRewardPercentageConfig, previousRewardPercentage);
    Preferences::setFloat(CurrentRewardPercentageConfig, currentRewardPercentage);
    Preferences::setInt(exclamationMarkNotificationPrefKey, exclamationMark ? 1 : 0);
    Preferences::save();
  });
}

RewardDefinition* RewardManager::getCurrentReward() const {
  // An index past the end means the ladder is finished, which callers see as no current reward.
  if (currentRewardIndex < 0 || currentRewardIndex >= static_cast<int>(rewards.size())) return nullptr;
  RewardDefinition* reward = rewards[static_cast<size_t>(currentRewardIndex)].get();
  const GameManager* game = GameManager::Instance.get();
  // Without a GameManager the level index counts as 1. The comparison below is strict: a reward
  // requiring 5 is withheld at level index 5 and becomes current at 6.
  const int levelIndex = game ? game->levelIndex : 1;
  return reward && reward->requiredLevelIndex < levelIndex ? reward : nullptr;
}

void RewardManager::handleLevelAdvanced() {
  // Progress stops at 100 until the reward is claimed or dismissed, and isn't gathered while the
  // next reward still waits for its level.
  if (getCurrentReward() && currentRewardPercentage < 100.0f) addPercentage(rewardAdvanceStep, false);
}

void RewardManager::addPercentage(float delta, bool allowPercentageToGoBeyond100) {
  Preferences::batch([&] {
    previousRewardPercentage = currentRewardPercentage;
    currentRewardPercentage += delta;
    // With 90 held and a delta of 25 the sum is 115: it is cut to 100 unless going beyond is
    // allowed, when the extra 15 survives for the next reward.
    if (currentRewardPercentage >= 100.0f) {
      addExclamationMark();
      if (!allowPercentageToGoBeyond100) currentRewardPercentage = 100.0f;
    }
    saveState();
  });
}

void RewardManager::setExclamationMark(bool set) {
  if (exclamationMark == set) return;
  exclamationMark = set;
  saveState();
}

// Marks the reward as claimed only; the current index and percentage stay where they are.
void RewardManager::forceClaimReward(int index) { Preferences::setInt(claimedKey(index), 1); }

bool RewardManager::isRewardClaimed(int index) const { return Preferences::getInt(claimedKey(index), 0) != 0; }

RewardDefinition* RewardManager::handleClaimReward() {
  // Fetched before the index moves, otherwise the caller would get the following reward. It may be
  // null, and the state below advances all the same.
  RewardDefinition* reward = getCurrentReward();
  Preferences::batch([this] {
    // Keeps the surplus: 115 becomes 15 and 100 becomes 0.
    currentRewardPercentage = std::fmod(currentRewardPercentage, 100.0f);
    Preferences::setInt(claimedKey(currentRewardIndex), 1);
    ++currentRewardIndex;
    exclamationMark = false;
    saveState();
  });
  return reward;
}

// Claims a reward by its index without touching the ladder's progress, unlike the overload without
// arguments.
void RewardManager::handleClaimReward(int index) {
  Preferences::batch([this, index] {
    Preferences::setInt(claimedKey(index), 1);
    exclamationMark = false;
    saveState();
  });
}

void RewardManager::handleDismissReward() {
  Preferences::batch([this] {
    // Below 100 the reward stays current with its progress kept. From 100 on the ladder moves to
    // the next reward, and no claimed flag is written for the one passed over.
    if (currentRewardPercentage >= 100.0f) {
      currentRewardPercentage = std::fmod(currentRewardPercentage, 100.0f);
      ++currentRewardIndex;
    }
    saveState();
  });
}

namespace {

const engine::TypeRegistration<RewardDefinition, LevelDefinition> definitionType("RewardDefinition", [](auto& t) {
  t.field("rewardSceneTemplate", &RewardDefinition::rewardSceneTemplate)
      .field("sprite", &RewardDefinition::sprite)
      .field("localizedTitle", &RewardDefinition::localizedTitle)
      .field("requiredLevelIndex", &RewardDefinition::requiredLevelIndex);
});
// Only the step and the list are registered as fields; progress comes from Preferences instead.
const engine::TypeRegistration<RewardManager, engine::Behaviour> managerType("RewardManager", [](auto& t) {
  t.field("rewardAdvanceStep", &RewardManager::rewardAdvanceStep)
      .field("levelDefinitionList", &RewardManager::levelDefinitionList)
      .operation("handleLevelAdvanced", &RewardManager::handleLevelAdvanced)
      .operation("handleDismissReward", &RewardManager::handleDismissReward);
});

}  // namespace
}  // namespace vandoly
