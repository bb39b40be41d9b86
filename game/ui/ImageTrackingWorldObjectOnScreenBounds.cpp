/*
 * Start reads the canvas size, and each update projects the object into the main camera's
 * viewport, where 0 to 1 spans the view on both axes. Each axis is then placed on its own, and the
 * pointer shows when at least one of them is out of view.
 */
#include "game/ui/ImageTrackingWorldObjectOnScreenBounds.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {
namespace {

using Tracker = ImageTrackingWorldObjectOnScreenBounds;

const engine::TypeRegistration<Tracker, engine::Behaviour> registration(
    "ImageTrackingWorldObjectOnScreenBounds", [](auto& t) {
      t.field("image", &Tracker::image)
          .field("worldObject", &Tracker::worldObject)
          .field("canvas", &Tracker::canvas)
          .field("width", &Tracker::width)
          .field("height", &Tracker::height)
          .field("marginY", &Tracker::marginY)
          .field("marginX", &Tracker::marginX)
          .field("angleOffset", &Tracker::angleOffset);
    });

constexpr float kRadToDeg = 57.29578f;

// One axis: the canvas coordinate of the pointer and whether the viewport
// coordinate v is in view along it.
bool placeOnAxis(float v, float margin, float extent, float& out) {
  // With margin 0.15 the limit is -0.075. At an extent of 1000, v = -0.2 gives about -350, which
  // is 150 in from the edge at -500.
  if (v < -0.5f * margin) {
    out = margin - (0.5f - margin) * extent;
    return false;
  }
  if (v > 1.0f + 0.5f * margin) {
    out = (0.5f - margin) * extent - margin;
    return false;
  }
  // Viewport coordinates start at a corner, canvas ones at the centre: 0.75 of 1000 becomes 250.
  // The result is used even though this axis is in view, as it slides the pointer along the edge
  // crossed on the other axis.
  out = (v - 0.5f) * extent;
  return true;
}

}  // namespace

void ImageTrackingWorldObjectOnScreenBounds::onStart() {
  canvas = object().getComponentInParent<engine::Canvas>();
  if (engine::Canvas* c = canvas.get()) {
    const engine::Vec2 size = c->size();
    width = size.x;
    height = size.y;
  }
}

void ImageTrackingWorldObjectOnScreenBounds::onUpdate() {
  engine::Image* pointer = image.get();
  if (!pointer) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!worldObject || !camera) {
    pointer->setEnabled(false);
    return;
  }
  const engine::Vec3 v = camera->worldToViewportPoint(worldObject->position());
  float x = 0.0f, y = 0.0f;
  const bool inViewX = placeOnAxis(v.x, marginX, width, x);
  const bool inViewY = placeOnAxis(v.y, marginY, height, y);
  if (inViewX && inViewY) {
    pointer->setEnabled(false);
    return;
  }
  pointer->setEnabled(true);
  // An object to the right at mid-height gives 0 degrees and one straight above the centre gives
  // 90, before angleOffset is added.
  const float angle = std::atan2(v.y - 0.5f, v.x - 0.5f) * kRadToDeg + angleOffset;
  pointer->transform().setLocalEulerAngles({0.0f, 0.0f, angle});
  // x and y count from the canvas centre, so the pointer's anchors have to lie there.
  engine::RectTransform::of(*pointer).setAnchoredPosition({x, y});
}

}  // namespace vandoly
