#pragma once
// A placeholder component; its callbacks do nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class EmptyComponent : public engine::Behaviour {};

}  // namespace vandoly
