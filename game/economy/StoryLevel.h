#pragma once
// Marker on a level root: a story level.
#include "engine/core/Behaviour.h"

namespace vandoly {

class StoryLevel : public engine::Behaviour {};

}  // namespace vandoly
