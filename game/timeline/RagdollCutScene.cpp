/*
 * Splits the advance in two: listeners run at once, while the real step to the next segment waits
 * in a routine.
 */
#include "game/timeline/RagdollCutScene.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void RagdollCutScene::advanceCutScene() {
  init();
  if (!acceptAdvance(advanced)) return;
  advanceListeners.invoke();
  startRoutine(doFinish());
}

engine::Routine RagdollCutScene::doFinish() {
  co_await engine::waitSeconds(delayBeforeAdvance);
  // Named explicitly, because a plain call would dispatch back to the override above.
  CutScene::advanceCutScene();
}

namespace {

const engine::TypeRegistration<RagdollCutScene, GuideCutScene> registration("RagdollCutScene", [](auto& t) {
  t.field("advanceListeners", &RagdollCutScene::advanceListeners)
      .field("delayBeforeAdvance", &RagdollCutScene::delayBeforeAdvance);
});

}  // namespace
}  // namespace vandoly
