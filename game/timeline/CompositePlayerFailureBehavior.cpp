/*
 * Passes failure and recovery progress on to each member in order, sharing one context among them.
 */
#include "game/timeline/CompositePlayerFailureBehavior.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace vandoly {

void CompositePlayerFailureBehavior::fail(FailureContext& context) {
  // Iterates over a copy, because a member that looks up the character's failure behaviour makes
  // the lookup clear and refill this list.
  for (const engine::Ref<PlayerFailureBehavior>& b : std::vector(behaviours)) {
    if (!b) continue;
    try {
      b->fail(context);
    } catch (const std::exception& e) {
      engine::Log::error(std::string("A failure behaviour failed: ") + e.what());
    }
  }
}

void CompositePlayerFailureBehavior::setRecoverProgress(PlayerCharacter& player, float progress,
                                                        float recoverDuration) {
  for (const engine::Ref<PlayerFailureBehavior>& b : std::vector(behaviours))
    if (b) b->setRecoverProgress(player, progress, recoverDuration);
}

}  // namespace vandoly
