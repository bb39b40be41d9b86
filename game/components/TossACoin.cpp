/*
 * Picks one of two behaviours at random on activation and enables it, leaving the other as it was.
 */
#include "game/components/TossACoin.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/RandomUtils.h"

namespace vandoly {

void TossACoin::onActivate() {
  engine::Behaviour* chosen = RandomUtils::coinToss() ? head.get() : tails.get();
  // An unset side makes its outcome do nothing.
  if (chosen) chosen->setEnabled(true);
}

namespace {
using R = TossACoin;
const engine::TypeRegistration<R, engine::Behaviour> registration("TossACoin", [](auto& t) {
  t.field("head", &R::head).field("tails", &R::tails);
});
}  // namespace

}  // namespace vandoly
