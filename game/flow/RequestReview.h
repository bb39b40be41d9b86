#pragma once
// Marker on a level root: a review level, on whose completion no
// advertisement is offered.
#include "engine/core/Behaviour.h"

namespace vandoly {

class RequestReview : public engine::Behaviour {};

}  // namespace vandoly
