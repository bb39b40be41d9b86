/*
 * Writes both settings to the assigned source on each activation, at once and without a tween; the
 * earlier values are not saved, so deactivation restores nothing, and without a source nothing
 * happens.
 */
#include "game/feedback/SetAudioSourceParameters.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetAudioSourceParameters, engine::Behaviour> registration(
    "SetAudioSourceParameters", [](auto& t) {
      t.field("source", &SetAudioSourceParameters::source)
          .field("volume", &SetAudioSourceParameters::volume)
          .field("spatialBlend", &SetAudioSourceParameters::spatialBlend);
    });

}  // namespace

void SetAudioSourceParameters::onActivate() {
  if (!source) return;
  source->setVolume(volume);
  source->setSpatialBlend(spatialBlend);
}

}  // namespace vandoly
