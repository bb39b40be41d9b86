/*
 * On start, reads the run number from the preference store, adds one, and stores and logs it.
 */
#include "app/demo/DemoRunCounter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"

namespace vandoly::demo {

namespace {
const engine::TypeRegistration<DemoRunCounter, engine::Behaviour> registration("DemoRunCounter", [](auto& t) {
  t.field("key", &DemoRunCounter::key);
});
}  // namespace

void DemoRunCounter::onStart() {
  // With nothing stored under the key, the fallback of 0 makes this run number 1.
  int run = engine::Preferences::getInt(key, 0) + 1;
  engine::Preferences::setInt(key, run);
  engine::Preferences::save();
  engine::Log::info("Run number " + std::to_string(run) + " (stored in " +
                    engine::Preferences::store().file().string() + ")");
}

}  // namespace vandoly::demo
