/*
 * Keeps named flags in a static map and reports their value through onTrue or onFalse. Every
 * change goes through store, which updates the instance, the map and then the listeners.
 */
#include "game/components/TransientFlagTrigger.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

bool TransientFlagTrigger::getBool(const std::string& key, bool defaultValue) {
  // find, unlike operator[], does not add an entry for an unset key.
  auto found = flags.find(key);
  return found == flags.end() ? defaultValue : found->second;
}

void TransientFlagTrigger::onActivate() {
  currentValue = getBool(transientKey, defaultValue);
  notify();
}

void TransientFlagTrigger::toggle() { store(!currentValue); }

void TransientFlagTrigger::setValue(bool b) {
  // An equal value neither writes the map nor notifies.
  if (b != currentValue) store(b);
}

void TransientFlagTrigger::store(bool value) {
  currentValue = value;
  // Written before notify, so a listener that calls getBool sees the new value.
  setBool(transientKey, value);
  notify();
}

namespace {
using R = TransientFlagTrigger;
const engine::TypeRegistration<R, engine::Behaviour> registration("TransientFlagTrigger", [](auto& t) {
  t.field("transientKey", &R::transientKey)
      .field("defaultValue", &R::defaultValue)
      .field("onTrue", &R::onTrue)
      .field("onFalse", &R::onFalse)
      .operation("toggle", &R::toggle)
      .operation("setValue", &R::setValue);
});
}  // namespace

}  // namespace vandoly
