#include "game/posing/SetMaxDistanceToTargetToPerformProgressEasing.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetMaxDistanceToTargetToPerformProgressEasing, engine::Behaviour> registration(
    "SetMaxDistanceToTargetToPerformProgressEasing", [](auto& t) {
      using S = SetMaxDistanceToTargetToPerformProgressEasing;
      t.field("guidePoint", &S::guidePoint)
          .field("maxDistanceToTargetToPerformProgressEasing", &S::maxDistanceToTargetToPerformProgressEasing)
          .field("delay", &S::delay);
    });

}  // namespace

void SetMaxDistanceToTargetToPerformProgressEasing::onActivate() {
  invoke(
      [this] {
        if (IKGuidePoint* point = guidePoint.get())
          point->maxDistanceToTargetToPerformProgressEasing = maxDistanceToTargetToPerformProgressEasing;
      },
      delay);
}

}  // namespace vandoly
