/*
 * Flips, loads and saves one switch through the preference store, under keys that start with
 * `config`.
 */
#include "game/flow/FeatureFlag.h"

#include "engine/services/PreferenceStore.h"
#include "game/common/StringUtils.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly {

std::string FeatureFlag::getSummary() const {
  return StringUtils::NicifyVariableName(key) + ": " + (enabled() ? "ON" : "OFF");
}

void FeatureFlag::toggle() {
  android.enabled = !android.enabled;
  save(true);
}

void FeatureFlag::load() {
  // The override only replaces the default handed to getBool: with `backendValue` true and a
  // stored 0, the switch still ends up off.
  if (!letter.empty()) android.enabled = backendValue;
  android.enabled = PersistenceUtils::getBool(config + "enabled", android.enabled);
  android.forAll = PersistenceUtils::getBool(config + "forAll", android.forAll);
}

void FeatureFlag::save(bool flush) {
  PersistenceUtils::setBool(config + "enabled", android.enabled);
  PersistenceUtils::setBool(config + "forAll", android.forAll);
  if (flush) engine::Preferences::save();
}

}  // namespace vandoly
