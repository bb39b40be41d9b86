#include "game/flow/FeatureFlags.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FeatureFlags, engine::Behaviour> registration("FeatureFlags", [](auto& t) {
  t.field("vibrationEnabled", &FeatureFlags::vibrationEnabled)
      .field("music", &FeatureFlags::music)
      .field("voiceOver", &FeatureFlags::voiceOver)
      .field("voiceOverForNonEnglish", &FeatureFlags::voiceOverForNonEnglish);
});

}  // namespace

void FeatureFlags::onCreate() { Instance = this; }

}  // namespace vandoly
