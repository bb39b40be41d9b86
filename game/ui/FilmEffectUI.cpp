/*
 * Start saves the main camera's field of view and replaces it; hideAndDestroy puts it back before
 * the base class closes the screen.
 */
#include "game/ui/FilmEffectUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FilmEffectUI, UIManager> registration("FilmEffectUI",
                                                                     [](auto& t) { t.field("fov", &FilmEffectUI::fov); });

}  // namespace

void FilmEffectUI::onStart() {
  UIManager::onStart();
  if (engine::Camera* camera = engine::Camera::main()) {
    originalFov = camera->fieldOfView;
    camera->fieldOfView = fov;
    fovApplied = true;
  }
}

void FilmEffectUI::hideAndDestroy(float delay) {
  // Without the flag, a screen closed before its start would write the initial originalFov of 0 to
  // the camera.
  if (engine::Camera* camera = engine::Camera::main(); camera && fovApplied) camera->fieldOfView = originalFov;
  fovApplied = false;
  UIManager::hideAndDestroy(delay);
}

}  // namespace vandoly
