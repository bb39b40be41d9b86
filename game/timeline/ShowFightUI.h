#pragma once
// Shows the versus screen of a fight from fixed settings, without a pair.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ShowFightUI : public engine::Behaviour {};

}  // namespace vandoly
