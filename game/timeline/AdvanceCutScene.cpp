/*
 * Settles on a cut scene at the start, then advances it directly or from a timed routine; both
 * paths share advance, which does nothing without a cut scene.
 */
#include "game/timeline/AdvanceCutScene.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/CutScene.h"

namespace vandoly {

void AdvanceCutScene::onStart() {
  // An assigned cut scene wins over the search, which runs before the delay begins.
  if (!cutScene) cutScene = TransformUtils::findParent<CutScene>(&transform(), true);
  if (delay == 0.0f)
    advance();
  else
    startRoutine(doAdvanceAfterDelay());
}

engine::Routine AdvanceCutScene::doAdvanceAfterDelay() {
  co_await engine::waitSeconds(delay);
  advance();
}

void AdvanceCutScene::advance() {
  if (cutScene) cutScene->advanceCutScene();
}

namespace {

const engine::TypeRegistration<AdvanceCutScene, engine::Behaviour> registration("AdvanceCutScene", [](auto& t) {
  t.field("cutScene", &AdvanceCutScene::cutScene).field("delay", &AdvanceCutScene::delay);
});

}  // namespace
}  // namespace vandoly
