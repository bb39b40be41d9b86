#pragma once
// A place a developer may stop at while debugging; it does nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class DebugBreak : public engine::Behaviour {};

}  // namespace vandoly
