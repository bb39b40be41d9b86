/*
 * Times each level from load to unload and uses that duration, the failure count and the feature
 * flags to decide whether a level should be easy. The load and unload handlers must run as a pair,
 * since the second subtracts the timestamp left by the first.
 */
#include "game/flow/PlayerSkillTracker.h"

#include "engine/runtime/Time.h"
#include "game/economy/StoryLevel.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"

namespace vandoly::PlayerSkillTracker {

void handleLevelLoaded(Level& /*level*/) { levelStartTimestamp = engine::Time::time(); }

void handleLevelUnloaded(Level& /*level*/) { lastLevelDuration = engine::Time::time() - levelStartTimestamp; }

// A null level counts as not being a story level.
bool isStoryLevel(const Level* level) { return level && level->object().getComponent<StoryLevel>(); }

bool shouldLevelBeEasy() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  const GameManager* manager = GameManager::Instance.get();
  if (!flags || !flags->allowEasyBasedOnLevelDuration) return false;
  if (manager && isStoryLevel(manager->getLoadedLevel())) return false;
  // The duration test is strict: 17 seconds is not enough with the default delay, 17.5 is. Without
  // a manager the failure count is skipped and the duration alone decides.
  return !flags->dynamicDifficulty || (manager && manager->numberOfLevelFailsInARow >= 2) ||
         lastLevelDuration > dynamicDifficultyDelay;
}

}  // namespace vandoly::PlayerSkillTracker
