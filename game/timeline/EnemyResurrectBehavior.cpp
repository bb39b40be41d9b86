/*
 * Resurrection runs on two independent tracks started by resurrect(). One routine waits, then
 * slides the character's root to the next sequence's first step; meanwhile a watcher on the puppet
 * calls enableStepSequence once balance is regained. That last call swaps the updaters and clears
 * dead, so until then the next sequence does not drive the enemy.
 */
#include "game/timeline/EnemyResurrectBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/posing/PuppetUtils.h"
#include "game/posing/TriggerEventWhenRegainedPuppetState.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyTimelineUpdater.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepSequence.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<EnemyResurrectBehavior, engine::Behaviour> registration(
    "EnemyResurrectBehavior", [](auto& t) {
      t.field("character", &EnemyResurrectBehavior::character)
          .field("nextUpdater", &EnemyResurrectBehavior::nextUpdater)
          .operation("enableStepSequence", &EnemyResurrectBehavior::enableStepSequence);
    });

}  // namespace

void EnemyResurrectBehavior::resurrectAfterDelay(float delay) { startRoutine(doResurrectAfterDelay(delay)); }

engine::Routine EnemyResurrectBehavior::doResurrectAfterDelay(float delay) {
  co_await engine::waitSeconds(delay);
  resurrect();
}

void EnemyResurrectBehavior::resurrect() {
  if (!character) return;
  // Set as soon as the resurrection begins, not when the enemy is back on its feet.
  wasResurrected = true;
  character->resurrect();
  startRoutine(doMoveToNextSequence());
  auto* watcher = object().addComponent<TriggerEventWhenRegainedPuppetState>();
  watcher->puppetBehavior = character->puppetBehaviour();
  // The watcher is configured after being added, and its event is the only call to
  // enableStepSequence made here; the method is also registered as an operation.
  watcher->listeners.add(this, &EnemyResurrectBehavior::enableStepSequence);
}

// The root moves so that the animated figure, not the root, lands on the step.
engine::Routine EnemyResurrectBehavior::doMoveToNextSequence() {
  co_await engine::waitSeconds(kMoveDelay);
  // Checked after the wait, since the character or its parts may have gone in the meantime.
  if (!character || !character->puppet || !character->animator || !nextUpdater) co_return;
  StepSequence* next = nextUpdater->stepSequence.get();
  Step* first = next ? next->getFirstStep() : nullptr;
  engine::Transform* root = character->puppet->transform().parent();
  if (!first || !root) co_return;
  // Subtracts the figure's offset from the root. With the root at x = 1, the figure at x = 3 and
  // the step at x = 10, the target is 10 - (3 - 1) = 8, which brings the figure to 10.
  const engine::Vec3 target =
      first->transform().position() - (character->animator->transform().position() - root->position());
  // Only X and Z are tweened, so the root keeps its height; the slide ends 0.5 + 0.75 = 1.25
  // seconds after getting up.
  engine::TransformTweens::moveX(*root, target.x, kMoveDuration).setEase(engine::Ease::OutSine);
  engine::TransformTweens::moveZ(*root, target.z, kMoveDuration).setEase(engine::Ease::OutSine);
}

void EnemyResurrectBehavior::enableStepSequence() {
  if (!character) return;
  if (engine::RagdollPuppet* puppet = character->puppet.get()) PuppetUtils::DOMappingWeight(*puppet, 0.0f, kUnmapDuration);
  character->dead = false;
  // The old updater's object goes off before the new one comes on, so the two never drive the
  // figure together. With no next updater the character is left without one.
  if (character->updater) character->updater->object().setActive(false);
  character->updater = nextUpdater.get();
  if (nextUpdater) nextUpdater->object().setActive(true);
}

}  // namespace vandoly
