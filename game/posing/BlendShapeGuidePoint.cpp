#include "game/posing/BlendShapeGuidePoint.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<BlendShapeGuidePoint, GuidePoint> registration("BlendShapeGuidePoint");

}  // namespace
}  // namespace vandoly
