// Delayed calls of operations that content names by text.
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/RoutineScheduler.h"

namespace engine {

// Looks the operation up now, not when the delay ends, so a wrong name is logged at once and
// nothing is scheduled. The operation later runs with an empty argument. Without a current
// scheduler the call is dropped silently.
void Behaviour::invoke(const std::string& operation, float delaySeconds) {
  const TypeInfo* type = TypeRegistry::instance().find(*this);
  const OperationInfo* op = type ? type->findOperation(operation) : nullptr;
  if (!op) {
    Log::error("Delayed call skipped: " + (type ? type->name : std::string("an unregistered type")) +
               " has no operation \"" + operation + "\"");
    return;
  }
  if (RoutineScheduler* scheduler = World::currentSystem<RoutineScheduler>())
    scheduler->invoke(*this, operation, [this, op] { op->call(*this, OperationArgument{}); }, delaySeconds, -1.0f);
}

}  // namespace engine
