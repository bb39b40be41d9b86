#pragma once
// One canvas graphic under a screen point.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

struct UiRaycastHit {
  Ref<SceneObject> object;  // the graphic's object
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;        // the graphic's nearest canvas
  Camera* camera = nullptr;  // the camera it was seen through; null for screen canvases
  Vec2 screenPosition{0.0f};
  Vec3 worldPosition{0.0f};  // where the point meets the graphic's plane

  bool isValid() const { return object.get() != nullptr; }
};

}  // namespace engine
