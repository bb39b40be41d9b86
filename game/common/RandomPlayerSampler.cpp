/*
 * Draws once whether a player is chosen and keeps the answer in the preferences, where 0 means not
 * drawn yet.
 */
#include "game/common/RandomPlayerSampler.h"

#include "engine/math/Random.h"
#include "engine/services/PreferenceStore.h"

namespace vandoly {

bool RandomPlayerSampler::isChosen() {
  if (engine::Preferences::getInt(persistenceKey, 0) == 0) {
    // Scaled to a fraction, so a probability of 0.25 accepts draws below 25.
    float draw = engine::Random::shared().range(0.0f, 100.0f) / 100.0f;
    engine::Preferences::setInt(persistenceKey, chosenAsIndex(draw < probability));
  }
  return engine::Preferences::getInt(persistenceKey, 0) == 1;
}

void RandomPlayerSampler::setChosen(bool chosen) {
  engine::Preferences::setInt(persistenceKey, chosenAsIndex(chosen));
  engine::Preferences::save();
}

}  // namespace vandoly
