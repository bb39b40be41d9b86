/*
 * A pointer click and a direct call to press() take one path, so isInteractable() decides for both
 * whether onClick runs.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Button::press() {
  if (isInteractable()) onClick.invoke();
}

void Button::onPointerClick(PointerEventData&) { press(); }

namespace {
const TypeRegistration<Button, Selectable> registration("Button",
                                                        [](auto& t) { t.field("onClick", &Button::onClick); });
}  // namespace

}  // namespace engine
