/*
 * Moves the object with the pointer by projecting the screen point onto a plane rectangle. The
 * drag's start picks the plane and records the offset to the finger; each move adds that offset,
 * so the image does not jump to the finger, and applies the radius last. Turning inputEnabled off
 * during a drag stops the movement, while the drag's end still clears touchDown.
 */
#include "game/ui/DraggableImage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<DraggableImage, engine::Behaviour> registration("DraggableImage", [](auto& t) {
  t.field("dragOnSurfaces", &DraggableImage::dragOnSurfaces)
      .field("limitToRadius", &DraggableImage::limitToRadius)
      .field("inputEnabled", &DraggableImage::inputEnabled);
});

}  // namespace

void DraggableImage::onStart() { image = object().getComponent<engine::Image>(); }

void DraggableImage::onBeginDrag(engine::PointerEventData& event) {
  if (!inputEnabled) return;
  touchDown = true;
  auto* canvas = object().getComponentInParent<engine::Canvas>();
  if (dragOnSurfaces)
    m_DraggingPlane = &engine::RectTransform::of(object());
  else if (canvas)
    m_DraggingPlane = &engine::RectTransform::of(canvas->object());
  engine::Vec3 point;
  if (m_DraggingPlane &&
      engine::UiSpace::screenPointToWorldPointInRectangle(*m_DraggingPlane, event.position, event.pressEventCamera(),
                                                          point))
    offset = transform().position() - point;
}

void DraggableImage::onDrag(engine::PointerEventData& event) {
  if (!inputEnabled) return;
  // The plane changes to the rectangle under the pointer; with none there, the last one stays in
  // use.
  if (dragOnSurfaces)
    if (engine::SceneObject* under = event.pointerEnter.get())
      if (auto* surface = under->getComponent<engine::RectTransform>()) m_DraggingPlane = surface;
  engine::RectTransform* plane = m_DraggingPlane.get();
  engine::Vec3 point;
  if (!plane ||
      !engine::UiSpace::screenPointToWorldPointInRectangle(*plane, event.position, event.pressEventCamera(), point))
    return;
  transform().setPosition(point + offset);
  // Takes over the plane's rotation, so the image lies flat on a tilted surface.
  transform().setRotation(plane->transform().rotation());
  keepWithinRadius();
}

void DraggableImage::onEndDrag(engine::PointerEventData&) { touchDown = false; }

void DraggableImage::keepWithinRadius() {
  if (limitToRadius <= 0.0f) return;
  engine::RectTransform& rect = engine::RectTransform::of(object());
  const engine::Vec2 fromAnchor = rect.anchoredPosition();
  // Pulls the image back along its direction from the anchor: with a limit of 50, (60, 80) has
  // length 100 and becomes (30, 40).
  if (engine::math::magnitude(fromAnchor) > limitToRadius)
    rect.setAnchoredPosition(engine::math::normalized(fromAnchor) * limitToRadius);
}

}  // namespace vandoly
