/*
 * Answers questions about a canvas by walking up the parents to the live canvases above it. Mode,
 * scale and event camera come from the outermost one, sorting from the nearest that overrides it.
 * Nothing found is cached, so moving or disabling a canvas shows at the next call. The lifecycle
 * methods register the canvas with its RectTransform and the EventSystem, and undo it in matching
 * pairs.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The nearest live canvas on a strict ancestor of `object`.
Canvas* canvasAbove(const SceneObject& object) {
  // Starts at the parent: if a canvas could find itself, the loop in rootCanvas() would never end.
  for (SceneObject* o = object.parent(); o; o = o->parent())
    for (auto& c : o->components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->isActiveAndEnabled()) return canvas;
  return nullptr;
}

}  // namespace

bool Canvas::isRootCanvas() const { return canvasAbove(object()) == nullptr; }

Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas*>(this)->rootCanvas()); }

const Canvas& Canvas::rootCanvas() const {
  // This canvas is the starting point even when it is disabled, so with no live canvas above it
  // returns itself.
  const Canvas* root = this;
  while (const Canvas* above = canvasAbove(root->object())) root = above;
  return *root;
}

bool Canvas::isScreenSpace() const { return rootCanvas().renderMode != RenderMode::WorldSpace; }

// Takes the first canvas going up that overrides sorting or is the root. With root > A > B and
// only B overriding, elements under B use B's order and those under A use the root's.
const Canvas& Canvas::sortingCanvas() const {
  for (const Canvas* c = this; c; c = canvasAbove(c->object()))
    if (c->overrideSorting || c->isRootCanvas()) return *c;
  return rootCanvas();
}

// A nested canvas reports its root's scale and its own is ignored. A world root never consults a
// CanvasScaler, and a disabled scaler falls back to the stored factor. The screen size is read at
// each call, so a resize needs no notification.
float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  if (root.renderMode == RenderMode::WorldSpace) return root.scaleFactor_;
  if (auto* scaler = root.object().getComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    return scaler->scaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
  return root.scaleFactor_;
}

// Zero, negative and NaN factors all fail the comparison and become 1, which keeps the stored
// scale positive.
void Canvas::setScaleFactor(float factor) { scaleFactor_ = factor > 0.0f ? factor : 1.0f; }

Camera* Canvas::eventCamera() const {
  const Canvas& root = rootCanvas();
  if (root.renderMode != RenderMode::WorldSpace) return nullptr;
  if (Camera* camera = root.worldCamera.get()) return camera;
  return Camera::main();
}

RectTransform& Canvas::rectTransform() { return RectTransform::of(object()); }

Vec2 Canvas::size() { return rectTransform().rect().size(); }

// The driving canvas is set for the component's whole life, not per activation; onDestroy clears
// it.
void Canvas::onCreate() { rectTransform().setDrivingCanvas(this); }

void Canvas::onActivate() {
  RectTransform::addPart(rectTransform().mutableParts().canvases, this);
  if (EventSystem* events = EventSystem::current()) events->addCanvas(*this);
}

// The RectTransform is looked up and tested here, unlike in onActivate, so teardown also works
// when the object no longer has one.
void Canvas::onDeactivate() {
  if (auto* rect = object().getComponent<RectTransform>())
    RectTransform::removePart(rect->mutableParts().canvases, this);
  if (EventSystem* events = EventSystem::existing()) events->removeCanvas(*this);
}

void Canvas::onDestroy() {
  if (auto* rect = object().getComponent<RectTransform>()) rect->setDrivingCanvas(nullptr);
}

namespace {
const TypeRegistration<Canvas, Behaviour> registration("Canvas", [](auto& t) {
  t.field("renderMode", &Canvas::renderMode)
      .field("sortingOrder", &Canvas::sortingOrder)
      .field("overrideSorting", &Canvas::overrideSorting)
      .field("worldCamera", &Canvas::worldCamera)
      .property("scaleFactor", &Canvas::ownScaleFactor, &Canvas::setScaleFactor);
});
}  // namespace

}  // namespace engine
