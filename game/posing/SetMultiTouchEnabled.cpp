#include "game/posing/SetMultiTouchEnabled.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetMultiTouchEnabled, engine::Behaviour> registration(
    "SetMultiTouchEnabled", [](auto& t) {
      t.field("multiTouchEnabled", &SetMultiTouchEnabled::multiTouchEnabled)
          .field("restoreOnDisable", &SetMultiTouchEnabled::restoreOnDisable);
    });

}  // namespace

void SetMultiTouchEnabled::onActivate() {
  originalValue = engine::Input::multiTouchEnabled();
  engine::Input::setMultiTouchEnabled(multiTouchEnabled);
}

void SetMultiTouchEnabled::onDeactivate() {
  if (restoreOnDisable) engine::Input::setMultiTouchEnabled(originalValue);
}

}  // namespace vandoly
