/*
 * Translates bools, vectors and times to and from the int and float entries of the preference
 * store. Getters supply a fallback for a missing key, and each vector is spread over three
 * separate entries.
 */
#include "game/flow/PersistenceUtils.h"

#include "engine/services/PreferenceStore.h"
#include "game/common/TimeUtils.h"

namespace vandoly {

using engine::Preferences;

void PersistenceUtils::setBool(const std::string& key, bool value) { Preferences::setInt(key, boolToInt(value)); }

bool PersistenceUtils::getBool(const std::string& key, bool defaultValue) {
  // The default passes through the same int form, so a missing key gives it back unchanged, while
  // a stored 2 reads as false.
  return intToBool(Preferences::getInt(key, boolToInt(defaultValue)));
}

engine::Vec3 PersistenceUtils::getVector3(const std::string& key, const engine::Vec3& defaultValue) {
  // Each component falls back on its own: with only ".x" stored as 5 and a default of (1, 2, 3),
  // the result is (5, 2, 3).
  return {Preferences::getFloat(key + ".x", defaultValue.x), Preferences::getFloat(key + ".y", defaultValue.y),
          Preferences::getFloat(key + ".z", defaultValue.z)};
}

void PersistenceUtils::setVector3(const std::string& key, const engine::Vec3& value) {
  Preferences::setFloat(key + ".x", value.x);
  Preferences::setFloat(key + ".y", value.y);
  Preferences::setFloat(key + ".z", value.z);
}

// A missing key reads as 0, the same as a stored 0.
int PersistenceUtils::getEpochSeconds(const std::string& key) { return Preferences::getInt(key, 0); }

void PersistenceUtils::setEpochSeconds(const std::string& key, int epoch) { Preferences::setInt(key, epoch); }

int PersistenceUtils::getEpochSecondsNow(const std::string& key) {
  // The fallback of -1 marks a missing key, so a stored 0 still counts as a time; a negative
  // stored value is treated as missing.
  int stored = Preferences::getInt(key, -1);
  if (stored >= 0) return stored;
  return static_cast<int>(TimeUtils::getEpochSeconds());
}

void PersistenceUtils::setEpochSecondsNow(const std::string& key) {
  Preferences::setInt(key, static_cast<int>(TimeUtils::getEpochSeconds()));
  Preferences::save();
}

}  // namespace vandoly
