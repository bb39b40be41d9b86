#pragma once
// A fight level's component on its level root: two animals face each other.
#include "engine/core/Behaviour.h"

namespace vandoly {

class FightLevel : public engine::Behaviour {};

}  // namespace vandoly
