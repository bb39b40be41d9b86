#pragma once
// Marks a block the character walks on: a unit cube scaled by its transform
// (local x from -0.5 to 0.5, top face at local y 0.5). The level's
// StepEnvironment has it dressed by its platform builder.
#include "engine/core/Behaviour.h"

namespace vandoly {

class StepPlatform : public engine::Behaviour {};

}  // namespace vandoly
