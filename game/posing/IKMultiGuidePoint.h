#pragma once
// A guide point that drives several IK effectors at once. For now only its
// place in the guide-point family: an IK cut scene deactivates these points
// below its level when it finishes.
#include "game/posing/GuidePoint.h"

namespace vandoly {

class IKMultiGuidePoint : public GuidePoint {};

}  // namespace vandoly
