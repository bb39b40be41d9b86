#pragma once
// The touch source of the level a component sits in: the touch triggers
// subscribe to it once, when they start.
#include "engine/core/Transform.h"
#include "game/common/TransformExtensions.h"
#include "game/posing/InputManager.h"

namespace vandoly {

// Null outside a level or in a level without an input source.
inline InputManager* levelTouchSource(const engine::Transform& t) {
  const Level* level = TransformExtensions::findLevelParent(t);
  return level ? level->inputManager.get() : nullptr;
}

}  // namespace vandoly
