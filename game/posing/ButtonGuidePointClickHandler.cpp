/*
 * Turns pointer events into a pressed flag and a notification sent at the moment of the press.
 */
#include "game/posing/ButtonGuidePointClickHandler.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ButtonGuidePointClickHandler, engine::Behaviour> registration(
    "ButtonGuidePointClickHandler", [](auto& t) {
      t.field("isPressed", &ButtonGuidePointClickHandler::isPressed)
          .field("onClickDown", &ButtonGuidePointClickHandler::onClickDown);
    });

}  // namespace

void ButtonGuidePointClickHandler::onPointerDown(engine::PointerEventData&) {
  // Set before the listeners run, so one that reads the flag already sees the press.
  isPressed = true;
  onClickDown.invoke();
}

void ButtonGuidePointClickHandler::onPointerUp(engine::PointerEventData&) { isPressed = false; }

// Deliberately does nothing while selected; the press state changes only on pointer down and up.
void ButtonGuidePointClickHandler::onUpdateSelected(engine::BaseEventData&) {}

}  // namespace vandoly
