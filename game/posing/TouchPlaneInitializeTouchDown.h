#pragma once
// A marker content puts on a touch plane's object; it carries no behaviour.
#include "engine/core/Behaviour.h"

namespace vandoly {

class TouchPlaneInitializeTouchDown : public engine::Behaviour {};

}  // namespace vandoly
