#pragma once
// The game's analytics sink, as the analytics service's helper reports it.
#include "game/flow/AnalyticsServiceHelper.h"

namespace vandoly {

class QuorrelHelper : public AnalyticsServiceHelper {};

}  // namespace vandoly
