/*
 * Copies one animator's speed to the other on each update.
 */
#include "game/posing/SyncAnimatorSpeeds.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = SyncAnimatorSpeeds;
const engine::TypeRegistration<C, engine::Behaviour> registration("SyncAnimatorSpeeds", [](auto& t) {
  t.field("from", &C::from).field("to", &C::to);
});

}  // namespace

void SyncAnimatorSpeeds::onUpdate() {
  // The second check runs only if the first passes, so with both unset only the animator to follow
  // is checked.
  if (missing_.check(from, *this, "animator to follow") && missing_.check(to, *this, "animator to set"))
    to->setSpeed(from->speed());
}

}  // namespace vandoly
