#pragma once
// The base of the debug tools' time sources.
#include "engine/core/Behaviour.h"

namespace vandoly {

class TimeProvider : public engine::Behaviour {};

}  // namespace vandoly
