/*
 * Picks the set of values in force and keeps fog density and ambient intensity within their
 * ranges.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace engine {

RenderSettings::Values& RenderSettings::values() {
  if (RenderSystem* system = RenderSystem::current()) return system->settings();
  // Made on first use and kept apart from the values of any World.
  static Values outsideAnyWorld;
  return outsideAnyWorld;
}

void RenderSettings::setFogDensity(float density) { values().fogDensity = std::max(density, 0.0f); }

void RenderSettings::setAmbientIntensity(float intensity) {
  values().ambientIntensity = std::clamp(intensity, 0.0f, 8.0f);
}

}  // namespace engine
