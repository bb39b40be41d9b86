#pragma once
// A marker levels may carry; it does nothing by itself.
#include "engine/core/Behaviour.h"

namespace vandoly {

class EnableObjectOnAdvanceBreakpoint : public engine::Behaviour {};

}  // namespace vandoly
