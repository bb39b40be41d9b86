#pragma once
// Where sound components put a source or a voice-over that should live as
// long as the level rather than their own object.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace vandoly::SoundHost {

// A new empty object under the root of the level that encloses `owner`,
// named after the owner's object; the owner's own object when no level
// encloses it.
engine::SceneObject& underLevel(const engine::Component& owner);

}  // namespace vandoly::SoundHost
