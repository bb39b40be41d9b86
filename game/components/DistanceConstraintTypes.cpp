// Registration of the minimum-distance and midpoint constraints (the leash
// registers beside its class).
#include "engine/core/TypeRegistry.h"
#include "game/components/KeepMinimumDistanceBetweenObject.h"
#include "game/components/KeepTransformBetweenTwoTransforms.h"
#include "game/components/LimitToRadius.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// The strings here are separate from the C++ names, so renaming a member leaves the registered
// name as it was. These objects stand at namespace scope, so their constructors do the registering
// during static initialisation and nothing has to call them.
const TypeRegistration<KeepMinimumDistanceBetweenObject, Behaviour> keepMinimumType(
    "KeepMinimumDistanceBetweenObject", [](auto& t) {
      using K = KeepMinimumDistanceBetweenObject;
      // tick is listed as an operation beside the fields, so it can be invoked by name as well as
      // from C++.
      t.field("objectA", &K::objectA)
          .field("objectB", &K::objectB)
          .field("minDistance", &K::minDistance)
          .field("movedObjectMovesBack", &K::movedObjectMovesBack)
          .field("bMovesToA", &K::bMovesToA)
          .field("snapBackToPreviousPosition", &K::snapBackToPreviousPosition)
          .field("updateType", &K::updateType)
          .operation("tick", &K::tick);
    });
// Lists fields only: unlike the minimum-distance constraint, it offers no operation by name.
const TypeRegistration<KeepTransformBetweenTwoTransforms, Behaviour> keepBetweenType(
    "KeepTransformBetweenTwoTransforms", [](auto& t) {
      using K = KeepTransformBetweenTwoTransforms;
      t.field("target", &K::target)
          .field("betweenA", &K::betweenA)
          .field("betweenB", &K::betweenB)
          .field("preserveOriginalOffset", &K::preserveOriginalOffset)
          .field("maxVerticalMovementScale", &K::maxVerticalMovementScale)
          .field("verticalAdjustmentEnabled", &K::verticalAdjustmentEnabled);
    });
// Passes no callback, so no field or operation is listed here.
const TypeRegistration<LimitToRadius, Behaviour> limitToRadiusType("LimitToRadius");

}  // namespace
}  // namespace vandoly
