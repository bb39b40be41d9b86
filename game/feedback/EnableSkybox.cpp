/*
 * Swaps the main camera's clear flags for the skybox and later hands the old ones back. wasSet
 * links the two halves: onStart raises it only once a camera was changed, and onDeactivate does
 * nothing without it.
 */
#include "game/feedback/EnableSkybox.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<EnableSkybox, engine::Behaviour> registration("EnableSkybox", [](auto& t) {
  t.field("restoreOnDisable", &EnableSkybox::restoreOnDisable)
      .field("originalCameraClearFlags", &EnableSkybox::originalCameraClearFlags)
      .field("wasSet", &EnableSkybox::wasSet);
});

}  // namespace

void EnableSkybox::onStart() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::warning("EnableSkybox on " + object().name() + " found no main camera");
    return;
  }
  originalCameraClearFlags = camera->clearFlags;
  camera->clearFlags = engine::CameraClearFlags::Skybox;
  wasSet = true;
}

void EnableSkybox::onDeactivate() {
  if (!wasSet) return;
  // Cleared even when nothing is restored, so a second deactivation without a new start cannot
  // write the old flags again.
  wasSet = false;
  engine::Camera* camera = engine::Camera::main();
  if (restoreOnDisable && camera) camera->clearFlags = originalCameraClearFlags;
}

}  // namespace vandoly
