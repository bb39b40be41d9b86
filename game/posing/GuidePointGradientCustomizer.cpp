/*
 * Registers the gradient as a content field; the circle's sprite copies it once, when it starts.
 */
#include "game/posing/GuidePointGradientCustomizer.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<GuidePointGradientCustomizer, engine::Behaviour> registration(
    "GuidePointGradientCustomizer", [](auto& t) { t.field("gradient", &GuidePointGradientCustomizer::gradient); });

}  // namespace
}  // namespace vandoly
