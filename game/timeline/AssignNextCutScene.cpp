/*
 * Replaces one cut scene's link to its successor, either during activation or from a routine after
 * the delay.
 */
#include "game/timeline/AssignNextCutScene.h"

#include "engine/core/TypeRegistry.h"
#include "game/flow/FeatureFlags.h"
#include "game/timeline/CutScene.h"

namespace vandoly {

void AssignNextCutScene::onActivate() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  // Missing feature flags count as the setting being off.
  if (requireDynamicCutSceneSkipFeature && !(flags && flags->dynamicCutSceneSkip)) return;
  // Without a delay the link is already changed when onActivate returns, with no routine in
  // between.
  if (delay == 0.0f)
    assign();
  else
    startRoutine(doAssignAfterDelay());
}

engine::Routine AssignNextCutScene::doAssignAfterDelay() {
  co_await engine::waitSeconds(delay);
  assign();
}

void AssignNextCutScene::assign() {
  // previous is tested only now, after any delay. An unset next is assigned as well and clears the
  // link.
  if (previous) previous->next = next;
}

namespace {

const engine::TypeRegistration<AssignNextCutScene, engine::Behaviour> registration("AssignNextCutScene", [](auto& t) {
  t.field("previous", &AssignNextCutScene::previous)
      .field("next", &AssignNextCutScene::next)
      .field("requireDynamicCutSceneSkipFeature", &AssignNextCutScene::requireDynamicCutSceneSkipFeature)
      .field("delay", &AssignNextCutScene::delay);
});

}  // namespace
}  // namespace vandoly
