/*
 * Enabling makes the updater's object active first and then hands the player to it. tryEnable only
 * ever switches on, so an off state has to be set beforehand.
 */
#include "game/timeline/GameplayCapability.h"

#include "engine/core/SceneObject.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

void GameplayCapability::tryEnable() {
  if (isRemoteSwitchOn(remoteSwitch())) setCapabilityEnabled(true);
}

void GameplayCapability::setCapabilityEnabled(bool b) {
  setUpdaterObjectActive(b);
  claimPlayer(b);
}

StepRunnerLevel* GameplayCapability::level() const {
  return TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
}

void GameplayCapability::setUpdaterObjectActive(bool b) {
  if (updater) updater->object().setActive(b);
}

void GameplayCapability::claimPlayer(bool b) {
  StepRunnerLevel* owner = level();
  // Disabling leaves the player's updater as it is. When two capabilities of a level are enabled
  // in turn, the later one drives the player.
  if (b && owner && owner->player) owner->player->updater = updater;
}

}  // namespace vandoly
