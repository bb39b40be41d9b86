/*
 * Sets showOutline on the guide point of the same object, and does nothing if there is none.
 * Nothing here clears the flag, so disabling this component later leaves it set.
 */
#include "game/posing/EnableGuidePointOutline.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<EnableGuidePointOutline, engine::Behaviour> registration("EnableGuidePointOutline",
                                                                                        [](auto&) {});

}  // namespace

void EnableGuidePointOutline::onCreate() {
  if (GuidePoint* point = object().getComponent<GuidePoint>()) point->showOutline = true;
}

}  // namespace vandoly
