/*
 * Turns a sound asset's settings into audio sources on scene objects, either a new one per call or
 * one that is kept and shared.
 */
#include "game/feedback/SoundModel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SoundModel, engine::Asset> registration("SoundModel", [](auto& t) {
  t.field("name", &SoundModel::name)
      .field("clip", &SoundModel::clip)
      .field("volume", &SoundModel::volume)
      .field("pitch", &SoundModel::pitch)
      .field("loop", &SoundModel::loop);
});

}  // namespace

// The settings are applied once, at creation; calling it twice on one object adds two sources.
engine::AudioSource* SoundModel::createAudioSource(engine::SceneObject& obj) const {
  auto* created = obj.addComponent<engine::AudioSource>();
  created->clip = clip;
  created->playOnActivation = false;
  created->setVolume(volume);
  created->setPitch(pitch);
  created->loop = loop;
  return created;
}

// While the kept source exists, `obj` is ignored: a call with another object returns the source on
// the first.
engine::AudioSource* SoundModel::lazyInitializeSource(engine::SceneObject& obj) {
  if (!source) source = createAudioSource(obj);
  return source.get();
}

}  // namespace vandoly
