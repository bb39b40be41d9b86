/*
 * Drives a particle system's emission rate from the progress of the player's timeline. onStart()
 * finds the particles and the player and stores the authored rate; onUpdate() then scales that
 * rate each frame and keeps the effect at the figure's position.
 */
#include "game/feedback/PlayerSpeedTrailEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayerSpeedTrailEffect, engine::Behaviour> registration("PlayerSpeedTrailEffect");

constexpr int kParticleSearchDepth = 5;

}  // namespace

void PlayerSpeedTrailEffect::onStart() {
  if (!GameManager::realGame) {
    object().setActive(false);
    return;
  }
  particleSystem = TransformUtils::find<engine::ParticleSystem>(&transform(), kParticleSearchDepth);
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  player = level ? level->player.get() : nullptr;
  if (!particleSystem) return;
  emissionRate = particleSystem->emission.rateOverTime;
  // The rate is saved first and then zeroed, so nothing streams out before onUpdate() has seen the
  // timeline move.
  particleSystem->emission.rateOverTime = 0.0f;
}

void PlayerSpeedTrailEffect::onUpdate() {
  StepTimelineUpdater* updater = player ? player->updater.get() : nullptr;
  const Timeline* timeline = updater ? updater->timeline() : nullptr;
  if (!particleSystem || !timeline) return;
  const float t = timeline->time;
  // lastTime starts at 0, so a timeline still at its beginning counts as standing.
  if (engine::math::approximately(t, lastTime) || updater->isBreakpointActive()) {
    particleSystem->emission.rateOverTime = 0.0f;
    return;
  }
  lastTime = t;
  if (const engine::Animator* animator = player->animator.get()) {
    // Behind the figure: its facing turned half around.
    transform().setPosition(animator->transform().position());
    transform().setRotation(animator->transform().rotation() * engine::math::fromEuler(0.0f, 180.0f, 0.0f));
  }
  // An authored rate of 50 gives 45 at timeScale 1. Below 0.1 the product turns negative, and the
  // clamp makes it 0.
  particleSystem->emission.rateOverTime = std::max(0.0f, emissionRate * (updater->timeScale - kStandingSpeed));
}

}  // namespace vandoly
