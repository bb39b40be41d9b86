/*
 * Spawns the effect the caller's type selects as a child of this spot, and only logs a warning
 * when that template is missing.
 */
#include "game/flow/LevelCompletionCelebration.h"

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace vandoly {

void LevelCompletionCelebration::celebrate(CelebrationType type) {
  // Has to come before the choice below, which treats everything other than Normal as Love.
  if (type == CelebrationType::None) return;
  const engine::Ref<engine::SceneObject>& effect =
      type == CelebrationType::Normal ? normalEffectTemplate : loveEffectTemplate;
  if (!effect) {
    engine::Log::warning("LevelCompletionCelebration on " + object().name() + " has no effect template");
    return;
  }
  engine::SceneObject* confetti = engine::instantiate(*effect, &transform());
  // The local pose is reset so the effect sits exactly on the spot, whatever offset its template
  // had.
  confetti->transform().setLocalPosition(engine::Vec3(0.0f));
  confetti->transform().setLocalRotation(engine::identityRotation());
}

namespace {

const engine::TypeRegistration<LevelCompletionCelebration, CutScene> registration(
    "LevelCompletionCelebration", [](auto& t) {
      t.field("normalEffectTemplate", &LevelCompletionCelebration::normalEffectTemplate)
          .field("loveEffectTemplate", &LevelCompletionCelebration::loveEffectTemplate);
    });

}  // namespace
}  // namespace vandoly
