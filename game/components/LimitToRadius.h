#pragma once
// A marker levels still carry; it has no fields and does nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class LimitToRadius : public engine::Behaviour {};

}  // namespace vandoly
