/*
 * Latches the first landing reported to handleSteppedOn and answers it with an effect, a vibration
 * and a sound.
 */
#include "game/economy/Crate.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<Crate, engine::Behaviour> registration(
    "Crate", [](auto& t) { t.field("stepEffect", &Crate::stepEffect); });

}  // namespace

void Crate::handleSteppedOn(engine::Vec3 point) {
  if (steppedOn) return;
  // Set before the feedback, so a crate without a step effect or an AudioManager still counts as
  // stepped on.
  steppedOn = true;
  if (const engine::SceneObject* effect = stepEffect.get())
    if (engine::SceneObject* placed = engine::instantiate(*effect, &transform())) placed->transform().setPosition(point);
  VibrationManager::vibrateMediumImpact();
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playPlacement();
}

}  // namespace vandoly
