#pragma once
// A marker levels still carry; it does nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class KeepRigidbodyVerlocityStatic : public engine::Behaviour {};

}  // namespace vandoly
