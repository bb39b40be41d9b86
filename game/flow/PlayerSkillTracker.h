#pragma once
// Dynamic difficulty: remembers how long the last level took (game time
// from its load to its unload; GameManager reports both while
// FeatureFlags.dynamicDifficulty is on) and says whether the next level
// should be made easy.
#include "game/flow/Level.h"

namespace vandoly::PlayerSkillTracker {

inline float levelStartTimestamp = 0.0f;
inline float lastLevelDuration = 0.0f;
inline float dynamicDifficultyDelay = 17.0f;  // seconds

void handleLevelLoaded(Level& level);
void handleLevelUnloaded(Level& level);
// Easy when allowed (FeatureFlags.allowEasyBasedOnLevelDuration) on a
// non-story level and: dynamic difficulty off, two or more failures in a
// row, or a last level longer than dynamicDifficultyDelay.
bool shouldLevelBeEasy();
bool isStoryLevel(const Level* level);

}  // namespace vandoly::PlayerSkillTracker
