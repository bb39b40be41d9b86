#pragma once
// The sink of an outside service that takes no level reports.
#include "game/flow/AnalyticsHelper.h"

namespace vandoly {

class SocialHelper : public AnalyticsHelper {};

}  // namespace vandoly
