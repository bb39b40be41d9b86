#include "game/posing/PlayLegacyAnimation.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = PlayLegacyAnimation;
const engine::TypeRegistration<C, engine::Behaviour> registration("PlayLegacyAnimation", [](auto& t) {
  t.field("animation", &C::animation).field("name", &C::name).field("speed", &C::speed);
});

}  // namespace

// A name the player lacks is reported once by the player itself.
void PlayLegacyAnimation::onActivate() {
  if (!missing_.check(animation, *this, "legacy clip player")) return;
  if (engine::LegacyClipState* state = animation->state(name)) state->speed = speed;
  animation->play(name);
}

}  // namespace vandoly
