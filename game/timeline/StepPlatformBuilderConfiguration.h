#pragma once
// A configuration holder that platform builders of levels may carry; it does
// nothing by itself.
#include "engine/core/Behaviour.h"

namespace vandoly {

class StepPlatformBuilderConfiguration : public engine::Behaviour {};

}  // namespace vandoly
