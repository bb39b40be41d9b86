#pragma once
// The debug tools' time source of progress measurements; it adds nothing.
#include "game/debug/TimeProvider.h"

namespace vandoly {

class ProgressTimeProvider : public TimeProvider {};

}  // namespace vandoly
