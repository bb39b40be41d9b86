#pragma once
// A named sound: a clip with the volume, pitch and looping every source made
// from it gets. A shared content asset, asked for by `name`:
//   {"asset": "SoundModel", "fields": {"name": "Place1", "clip": "asset:Sounds/Place1", "volume": 0.8}}
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class SoundModel : public engine::Asset {
 public:
  std::string name;
  engine::Ref<engine::AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;

  // The asset's one cached source: made on first use on whatever object asked
  // first, made again (on the object then asking) once that object is gone.
  engine::Ref<engine::AudioSource> source;

  // A new, silent source on `obj` set up from this asset; not cached.
  engine::AudioSource* createAudioSource(engine::SceneObject& obj) const;
  // The cached source, created on `obj` with createAudioSource when there is none.
  engine::AudioSource* lazyInitializeSource(engine::SceneObject& obj);
};

}  // namespace vandoly
