/*
 * Sets the parent's world position to the animator's root position on each root motion call;
 * rotation is not carried over.
 */
#include "game/posing/ManualRootMotion.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ManualRootMotion, engine::Behaviour> registration("ManualRootMotion", [](auto& t) {
  t.field("animator", &ManualRootMotion::animator);
});

}  // namespace

void ManualRootMotion::onRootMotion() {
  engine::Transform* parent = transform().parent();
  // The check comes first, so a missing animator is reported even on an object without a parent.
  if (missing_.check(animator, *this, "animator") && parent) parent->setPosition(animator->rootPosition());
}

}  // namespace vandoly
