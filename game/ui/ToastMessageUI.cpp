/*
 * Fills a toast's widgets from its fields, sets its own removal timer and only then runs the base
 * start, which fades the graphics in.
 */
#include "game/ui/ToastMessageUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ToastMessageUI, UIManager> registration("ToastMessageUI", [](auto& t) {
  t.field("text", &ToastMessageUI::text)
      .field("duration", &ToastMessageUI::duration)
      .field("message", &ToastMessageUI::message)
      .field("color", &ToastMessageUI::color)
      .field("bg", &ToastMessageUI::bg)
      .field("icon", &ToastMessageUI::icon)
      .field("iconSprite", &ToastMessageUI::iconSprite);
});

}  // namespace

void ToastMessageUI::onStart() {
  if (text) text->setText(message);
  // Icon and colour are set before the base start, because the fade-in skips inactive objects and
  // takes each graphic's current alpha as the value to return to.
  if (icon && !iconSprite.empty()) {
    icon->sprite = iconSprite;
    icon->object().setActive(true);
  }
  if (bg && !(color == engine::Color::black)) bg->color = color;
  hideAndDestroyAfterDelay(duration, kHideDuration);
  UIManager::onStart();
}

}  // namespace vandoly
