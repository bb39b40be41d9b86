/*
 * Records in the preferences that a level was started, and answers from the same key whether it
 * may be skipped.
 */
#include "game/economy/SeasonalLevel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly {
namespace {

// Only reports the empty key; the read or write that follows still takes place.
void checkKey(const std::string& persistenceKey) {
  if (persistenceKey.empty()) engine::Log::error("Seasonal level persistence key is empty!");
}

}  // namespace

void SeasonalLevel::onStart() {
  StepRunnerLevel::onStart();
  markAsPlayed(persistenceKey);
}

// Called from onStart, so a level left halfway already counts as played. The save makes the mark
// outlast a run that ends early.
void SeasonalLevel::markAsPlayed(const std::string& persistenceKey) {
  checkKey(persistenceKey);
  PersistenceUtils::setBool(persistenceKey, true);
  engine::Preferences::save();
}

bool SeasonalLevel::wasPlayed(const std::string& persistenceKey) {
  checkKey(persistenceKey);
  return PersistenceUtils::getBool(persistenceKey, false);
}

namespace {

const engine::TypeRegistration<SeasonalLevel, StepRunnerLevel> registration("SeasonalLevel", [](auto& t) {
  t.field("persistenceKey", &SeasonalLevel::persistenceKey);
});

}  // namespace
}  // namespace vandoly
