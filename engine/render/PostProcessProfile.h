#pragma once
// A shared set of post-processing effect settings, at most one of each kind
// (Vignette, TapeRewind, AnalogueNoise, ColourBleed, TelevisionEffect).
//
//   if (auto* vignette = volume.profile->tryGetSettings<Vignette>()) vignette->amount = 8.0f;
//
// Content: an asset file
//   {"asset": "PostProcessProfile", "fields": {"name": "Retro",
//    "settings": [{"type": "Vignette", "amount": 8}, {"type": "ColourBleed", "enabled": false}]}}
#include <string>

#include "engine/core/Object.h"
#include "engine/render/EffectSettingsList.h"

namespace engine {

class PostProcessProfile : public Object {
 public:
  std::string name;
  EffectSettingsList settings;

  // The settings of kind T, or null when the profile has none.
  template <typename T>
  T* tryGetSettings() const {
    return settings.find<T>();
  }
  template <typename T>
  bool hasSettings() const {
    return settings.find<T>() != nullptr;
  }
  // The settings of kind T, added with their defaults when missing.
  template <typename T>
  T& addSettings() {
    return settings.add<T>();
  }
  template <typename T>
  void removeSettings() {
    settings.remove<T>();
  }
};

}  // namespace engine
