/*
 * Registers the runner's chasing point under its name, with no fields of its own.
 */
#include "game/posing/LeftRightRunnerGuidePoint.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LeftRightRunnerGuidePoint, ChaseTouchGuidePoint> registration(
    "LeftRightRunnerGuidePoint", [](auto&) {});

}  // namespace
}  // namespace vandoly
