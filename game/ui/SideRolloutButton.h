#pragma once
// Marks a button that rolls out from the side of the screen; screens find it
// by type.
#include "engine/core/Behaviour.h"

namespace vandoly {

class SideRolloutButton : public engine::Behaviour {};

}  // namespace vandoly
