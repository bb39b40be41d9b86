#pragma once
// The dinosaur pack's fight level component on its level root.
#include "engine/core/Behaviour.h"

namespace vandoly {

class DinoFightLevel : public engine::Behaviour {};

}  // namespace vandoly
