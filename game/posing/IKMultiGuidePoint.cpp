#include "game/posing/IKMultiGuidePoint.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKMultiGuidePoint, GuidePoint> registration("IKMultiGuidePoint");

}  // namespace
}  // namespace vandoly
