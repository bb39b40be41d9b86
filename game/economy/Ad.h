#pragma once
// A placeholder of the earlier advertisement set-up; nothing reads it.
#include "engine/core/Behaviour.h"

namespace vandoly {

class Ad : public engine::Behaviour {};

}  // namespace vandoly
