/*
 * Divides two numbers for a progress provider and returns no value when the divisor is 0, logging
 * that case once per guard.
 */
#include "game/timeline/ZeroDivisorGuard.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace vandoly {

std::optional<float> ZeroDivisorGuard::divide(const engine::Component& provider, std::string_view field,
                                              float numerator, float divisor) {
  if (divisor != 0.0f) return numerator / divisor;
  if (!reported_) {
    reported_ = true;
    // The lookup gives the provider's registered type name for the message; a type the registry
    // does not find is logged as ProgressProvider.
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find(provider);
    engine::Log::error((type ? type->name : std::string("ProgressProvider")) + " on \"" + provider.object().name() +
                       "\": " + std::string(field) +
                       " is 0, so the task cannot be measured; it reports 1 (nothing done)");
  }
  return std::nullopt;
}

}  // namespace vandoly
