#pragma once
// A guide point that shapes a blend shape of a face or a body. For now only
// its place in the guide-point family: blend-shape cut scenes and their
// continue button find these points below their level and autocomplete or
// deactivate them.
#include "game/posing/GuidePoint.h"

namespace vandoly {

class BlendShapeGuidePoint : public GuidePoint {};

}  // namespace vandoly
