/*
 * Mirrors one stored bool in memory, and writes, flushes and notifies only when setValue brings a
 * real change.
 */
#include "game/flow/PersistedFlag.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly {

void PersistedFlag::readValue() {
  currentValue = PersistenceUtils::getBool(persistedKey, defaultValue);
  valueRead_ = true;
}

void PersistedFlag::invert() {
  currentValue = !currentValue;
  PersistenceUtils::setBool(persistedKey, currentValue);
  engine::Preferences::save();
}

void PersistedFlag::setValue(bool b) {
  // Without this read currentValue would still be its initial false, and setValue(false) over a
  // stored true would be dropped as no change.
  if (!valueRead_) readValue();
  if (b == currentValue) return;
  invert();
  triggerNotification();
}

namespace {

const engine::TypeRegistration<PersistedFlag, engine::Behaviour> registration("PersistedFlag", [](auto& t) {
  t.field("persistedKey", &PersistedFlag::persistedKey)
      .field("defaultValue", &PersistedFlag::defaultValue)
      .field("flipWhenEnabled", &PersistedFlag::flipWhenEnabled)
      .operation("setValue", &PersistedFlag::setValue);
});

}  // namespace
}  // namespace vandoly
