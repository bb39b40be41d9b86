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
  if (from && to) to->setSpeed(from->speed());
}

}  // namespace vandoly
