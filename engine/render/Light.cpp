/*
 * Registers the light's editable fields and its colour operation, and has each light join the
 * render system's list on activation and leave it on deactivation.
 */
#include "engine/render/Light.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

const TypeRegistration<Light, Component> registration("Light", [](auto& t) {
  t.field("enabled", &Light::enabled)
      .field("type", &Light::type)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spotAngle)
      .operation("setColor", &Light::setColor);
});

}  // namespace

// `enabled` is not consulted, so disabled lights are listed too and users of the list have to test
// the flag.
void Light::onActivate() {
  if (RenderSystem* system = RenderSystem::current()) system->addLight(*this);
}

void Light::onDeactivate() {
  if (RenderSystem* system = RenderSystem::existing()) system->removeLight(*this);
}

}  // namespace engine
