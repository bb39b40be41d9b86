#pragma once
// Marks the root of a reward preview scene, the template the reward screens
// instantiate.
#include "engine/core/Behaviour.h"

namespace vandoly {

class RewardScene : public engine::Behaviour {};

}  // namespace vandoly
