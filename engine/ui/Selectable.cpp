/*
 * Keeps the pressed, hovered and selected state of a control up to date from the event system's
 * callbacks. A press is gated by interactability and asks the event system for the selection; the
 * selected flag itself changes only when the select and deselect callbacks arrive.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::effectOn(object()).interactable;
}

void Selectable::select() {
  if (EventSystem* events = EventSystem::current()) events->setSelected(&object());
}

RectTransform& Selectable::rectTransform() { return RectTransform::of(object()); }

void Selectable::onCreate() {
  // A graphic that is already assigned is kept.
  if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::onDeactivate() {
  pointerDown_ = pointerInside_ = false;
  // Gives up the selection only if this object holds it, so switching off one control does not
  // deselect another.
  if (EventSystem* events = EventSystem::existing(); events && events->currentSelected() == &object())
    events->setSelected(nullptr);
}

void Selectable::onPointerDown(PointerEventData&) {
  if (!isInteractable()) return;
  pointerDown_ = true;
  select();
}

// Not gated by interactability: a control disabled during a press must still be released.
void Selectable::onPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::onPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::onPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::onSelect(BaseEventData&) { selected_ = true; }
void Selectable::onDeselect(BaseEventData&) { selected_ = false; }

namespace {
const TypeRegistration<Selectable, Behaviour> registration("Selectable", [](auto& t) {
  t.field("interactable", &Selectable::interactable).field("targetGraphic", &Selectable::targetGraphic);
});
}  // namespace

}  // namespace engine
