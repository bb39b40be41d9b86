/*
 * Starts a background colour tween on the main camera found at that moment; no handle or earlier
 * colour is kept, and without a main camera the activation does nothing.
 */
#include "game/feedback/SetCameraColor.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetCameraColor, engine::Behaviour> registration("SetCameraColor", [](auto& t) {
  t.field("color", &SetCameraColor::color).field("duration", &SetCameraColor::duration);
});

}  // namespace

void SetCameraColor::onActivate() {
  if (engine::Camera* camera = engine::Camera::main()) engine::RenderTweens::backgroundColor(*camera, color, duration);
}

}  // namespace vandoly
