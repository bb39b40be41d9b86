#pragma once
// Marker on a level root: a level of a pack.
#include "engine/core/Behaviour.h"

namespace vandoly {

class SpecialLevel : public engine::Behaviour {};

}  // namespace vandoly
