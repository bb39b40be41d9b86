/*
 * On start, launches a routine that waits, instantiates the template under this object, places the
 * copy and tells the listeners, count times over.
 */
#include "app/demo/DemoSpawner.h"

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace vandoly::demo {

namespace {
const engine::TypeRegistration<DemoSpawner, engine::Behaviour> registration("DemoSpawner", [](auto& t) {
  t.field("itemTemplate", &DemoSpawner::itemTemplate)
      .field("interval", &DemoSpawner::interval)
      .field("count", &DemoSpawner::count)
      .field("spacing", &DemoSpawner::spacing)
      .field("onSpawned", &DemoSpawner::onSpawned);
});
}  // namespace

void DemoSpawner::onStart() {
  if (!itemTemplate) {
    engine::Log::warning(name() + ": no item template to spawn");
    return;
  }
  startRoutine(spawnAll());
}

engine::Routine DemoSpawner::spawnAll() {
  for (int i = 1; i <= count; ++i) {
    // The wait comes first: by default the items are due 0.5, 1 and 1.5 seconds in.
    co_await engine::waitSeconds(interval);
    // Tested again after each wait, as the template may have gone in the meantime.
    if (!itemTemplate) co_return;
    engine::SceneObject* item = engine::instantiate(*itemTemplate, &transform());
    // Counting from 1 leaves the spawner's own position free.
    item->transform().setLocalPosition(spacing * static_cast<float>(i));
    engine::Log::info("Spawned " + item->name() + " " + std::to_string(i) + " of " + std::to_string(count));
    onSpawned(i);
  }
}

}  // namespace vandoly::demo
