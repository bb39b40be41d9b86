#pragma once
// A marker on a pose object of the authored content; nothing looks it up.
#include "engine/core/Behaviour.h"

namespace vandoly {

class Pose : public engine::Behaviour {};

}  // namespace vandoly
