// The loading-screen components and their registration.
#include "engine/content/SceneLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "game/flow/LoadResource.h"
#include "game/flow/LoadScene.h"
#include "game/flow/Loader.h"

namespace vandoly {

engine::Routine LoadScene::doLoad() {
  // Held off during the load, so that a reported progress of 1 cannot finish the bar before the
  // scene is in.
  if (loadingBar) loadingBar->finishWhenProgressReachedOne = false;
  auto load = engine::SceneLoader::loadSceneAdditiveAsync(sceneName);
  while (!load->isDone()) {
    if (loadingBar) loadingBar->setProgress(load->progress());
    co_await engine::nextFrame();
  }
  // The bar may have gone during the load, hence the test here and in each frame of the loop.
  if (!loadingBar) co_return;
  loadingBar->finishWhenProgressReachedOne = true;
  loadingBar->updateProgressBasedOnElapsedTime = true;
}

void LoadResource::onStart() { hideBar(); }

void LoadResource::onUpdate() {
  // Time-based, not tied to the load: at 60 frames a second each frame adds about 0.0017, reaching
  // 1 after some ten seconds.
  progress += engine::Time::deltaTime() / 10.0f;
  if (loadingBar) loadingBar->setProgress(progress);
}

void LoadResource::handleCompleted(engine::ResourceRequest& completed) {
  // A request without a scene object as its asset creates nothing, but the bar is still asked to
  // close.
  if (auto* loaded = completed.asset<engine::SceneObject>()) engine::instantiate(*loaded);
  hideBar();
}

void LoadResource::hideBar() {
  if (loadingBar && loadingBar->inputEnabled) loadingBar->hideAndDestroy();
}

namespace {

using engine::Behaviour;
using engine::TypeRegistration;

const TypeRegistration<LoadScene, Behaviour> loadSceneType("LoadScene", [](auto& t) {
  t.field("sceneName", &LoadScene::sceneName).field("loadingBar", &LoadScene::loadingBar);
});
const TypeRegistration<LoadResource, Behaviour> loadResourceType("LoadResource", [](auto& t) {
  t.field("loadingBar", &LoadResource::loadingBar);
});
const TypeRegistration<Loader, Behaviour> loaderType("Loader", [](auto& t) {
  t.operation("StartGame", &Loader::StartGame);
});

}  // namespace
}  // namespace vandoly
