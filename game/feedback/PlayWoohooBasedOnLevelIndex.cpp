/*
 * Picks a cheer voice from the gender and level index, then hands it with the delay to a newly
 * added PlayWoohoo, which does the playing.
 */
#include "game/feedback/PlayWoohooBasedOnLevelIndex.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayWoohooBasedOnLevelIndex, engine::Behaviour> registration(
    "PlayWoohooBasedOnLevelIndex", [](auto& t) {
      t.field("gender", &PlayWoohooBasedOnLevelIndex::gender).field("delay", &PlayWoohooBasedOnLevelIndex::delay);
    });

}  // namespace

using Voice = PlayWoohoo::WoohooSound;

PlayWoohoo::WoohooSound PlayWoohooBasedOnLevelIndex::voiceFor(Gender gender, int levelIndex) {
  const bool male = gender == Gender::Male;
  if (levelIndex == 0) return male ? Voice::Male1 : Voice::Female1;
  if (levelIndex == 1) return male ? Voice::Male2 : Voice::Female2;
  return male ? Voice::Male3 : Voice::Female3;
}

void PlayWoohooBasedOnLevelIndex::onActivate() {
  const GameManager* manager = GameManager::Instance.get();
  // PlayWoohoo reads its delay and voice from onStart() on, so both must be set before that runs.
  auto* cheer = object().addComponent<PlayWoohoo>();
  cheer->delay = delay;
  // Without a game manager the index counts as 0, which gives the first variant.
  cheer->voice = voiceFor(gender, manager ? manager->levelIndex : 0);
}

}  // namespace vandoly
