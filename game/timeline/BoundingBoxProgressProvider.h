#pragma once
// The base of measurements over a bounding box; it measures nothing itself.
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class BoundingBoxProgressProvider : public ProgressProvider {};

}  // namespace vandoly
