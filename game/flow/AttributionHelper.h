#pragma once
// The sink of an outside service that takes no level reports.
#include "game/flow/AnalyticsHelper.h"

namespace vandoly {

class AttributionHelper : public AnalyticsHelper {};

}  // namespace vandoly
