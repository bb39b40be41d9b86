/*
 * Registers the running total and the add operation by name for content to use, and logs the new
 * total after each add.
 */
#include "app/demo/DemoCounter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace vandoly::demo {

namespace {
const engine::TypeRegistration<DemoCounter, engine::Behaviour> registration("DemoCounter", [](auto& t) {
  t.field("total", &DemoCounter::total).operation("add", &DemoCounter::add);
});
}  // namespace

void DemoCounter::add(int amount) {
  total += amount;
  engine::Log::info(name() + " counted " + std::to_string(total));
}

}  // namespace vandoly::demo
