/*
 * Walks a chain of cut scenes by switching objects off and on, and reports each switch to the
 * level. Activation reports through onActivate, while the end of a segment is reported by
 * advanceCutScene itself.
 */
#include "game/timeline/CutScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

// A level that is already set is kept; with none found, the segments still advance, unreported.
void CutScene::init() {
  if (!level) level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
}

void CutScene::onCreate() { init(); }

void CutScene::onActivate() {
  init();
  if (level) level->handleCutSceneEnabled(*this);
}

void CutScene::advanceCutScene() {
  init();
  if (!object().activeSelf()) return;
  // The level hears that this segment ended before the next one is activated.
  object().setActive(false);
  if (level) level->handleCutSceneDisabled(*this);
  if (next) next->object().setActive(true);
}

namespace {

const engine::TypeRegistration<CutScene, engine::Behaviour> registration("CutScene", [](auto& t) {
  t.field("level", &CutScene::level)
      .field("next", &CutScene::next)
      .operation("advanceCutScene", [](CutScene& c) { c.advanceCutScene(); })
      .operation("advanceCutSceneByProgressProvider", [](CutScene& c) { c.advanceCutSceneByProgressProvider(); })
      .operation("advanceCutSceneByContinueButton", [](CutScene& c) { c.advanceCutSceneByContinueButton(); });
});

}  // namespace
}  // namespace vandoly
