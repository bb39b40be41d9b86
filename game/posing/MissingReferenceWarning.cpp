/*
 * Passes a presence test through and logs a warning on its first failure.
 */
#include "game/posing/MissingReferenceWarning.h"

#include <string>

#include "engine/core/CallGuard.h"
#include "engine/log/Log.h"

namespace vandoly {

bool MissingReferenceWarning::check(bool present, const engine::Object& owner, std::string_view what) {
  if (present) return true;
  // One flag serves every `what`: after a warning about an animator, a missing clip on the same
  // component stays silent.
  if (!warned_)
    engine::Log::warning(engine::CallGuard::describe(&owner) + " has no " + std::string(what) + "; it does nothing");
  warned_ = true;
  return false;
}

}  // namespace vandoly
