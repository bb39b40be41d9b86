#include "game/posing/SetRootMotion.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = SetRootMotion;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetRootMotion", [](auto& t) {
  t.field("animatorPlaceholder", &C::animatorPlaceholder)
      .field("animator", &C::animator)
      .field("rootMotion", &C::rootMotion);
});

}  // namespace

void SetRootMotion::onActivate() {
  if (animatorPlaceholder) animator = animatorPlaceholder->get<engine::Animator>();
  if (missing_.check(animator, *this, "animator")) animator->applyRootMotion = rootMotion;
}

}  // namespace vandoly
