/*
 * Relinks two cut scenes on activation, either directly or through a routine that first waits for
 * the frame to end; both paths meet in setNext.
 */
#include "game/timeline/SetNextCutScene.h"

#include "engine/core/TypeRegistry.h"
#include "game/timeline/CutScene.h"

namespace vandoly {

void SetNextCutScene::onActivate() {
  if (waitForEndOfFrame)
    startRoutine(doSetAtEndOfFrame());
  else
    setNext();
}

engine::Routine SetNextCutScene::doSetAtEndOfFrame() {
  co_await engine::endOfFrame();
  setNext();
}

void SetNextCutScene::setNext() {
  // Without a previous scene there is nothing to relink or advance.
  if (!previous) return;
  // Linked before advancing, so the advance finds the new scene.
  previous->next = next;
  if (advanceImmediately) previous->advanceCutScene();
}

namespace {

const engine::TypeRegistration<SetNextCutScene, engine::Behaviour> registration("SetNextCutScene", [](auto& t) {
  t.field("previous", &SetNextCutScene::previous)
      .field("next", &SetNextCutScene::next)
      .field("advanceImmediately", &SetNextCutScene::advanceImmediately)
      .field("waitForEndOfFrame", &SetNextCutScene::waitForEndOfFrame);
});

}  // namespace
}  // namespace vandoly
