#pragma once
// A pointer at the edge of the screen toward a world object out of view.
//
// Every frame the object's viewport point decides: inside the view (or less
// than half a margin beyond an edge) the pointer image is hidden; beyond
// that it shows at the edge it crossed, a margin in from it, turned toward
// the object (atan2 of the offset from the view centre, plus angleOffset).
// Margins are fractions of the view; width and height are the canvas's
// size in canvas units, read at start.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Image;
class Transform;
}  // namespace engine

namespace vandoly {

class ImageTrackingWorldObjectOnScreenBounds : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Transform> worldObject;
  engine::Ref<engine::Canvas> canvas;
  float width = 0.0f;
  float height = 0.0f;
  float marginY = 0.15f;
  float marginX = 0.15f;
  float angleOffset = 0.0f;  // degrees

  void onStart() override;
  void onUpdate() override;
};

}  // namespace vandoly
