#pragma once
// The stored forms every subsystem uses in the preference store: a bool is an
// int 1 or 0 and reads as true only for 1; a 3D vector is three floats under
// key + ".x", ".y", ".z"; a time is an int of epoch seconds (TimeUtils). None
// of these flush, except setEpochSecondsNow.
#include <string>

#include "engine/math/Types.h"

namespace vandoly::PersistenceUtils {

void setBool(const std::string& key, bool value);
bool getBool(const std::string& key, bool defaultValue);
inline void setPersistedBool(const std::string& key, bool value) { setBool(key, value); }
inline bool getPersistedBool(const std::string& key, bool defaultValue) { return getBool(key, defaultValue); }
inline bool intToBool(int i) { return i == 1; }
inline int boolToInt(bool b) { return b ? 1 : 0; }

engine::Vec3 getVector3(const std::string& key, const engine::Vec3& defaultValue);
void setVector3(const std::string& key, const engine::Vec3& value);

int getEpochSeconds(const std::string& key);
void setEpochSeconds(const std::string& key, int epoch);
// The stored time when there is one, else now (not stored).
int getEpochSecondsNow(const std::string& key);
// Stores now and flushes.
void setEpochSecondsNow(const std::string& key);

}  // namespace vandoly::PersistenceUtils
