#pragma once
// Flies its object across the screen toward the top-right corner (where the
// gem counter sits), shrinking it to 0.65 over 0.65 s. The flight is in
// screen space: the screen point (pixels, and depth in world units) steps
// toward (0.85 × width, 0.9 × height, start depth − 5) by at most 3000 per
// second, and the object is put at the main camera's world point of it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class RectTransform;
}

namespace vandoly {

class MoveToUiCanvasObject : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> uiSceneObject;  // for the designer; not read
  engine::Vec3 startScreenPosition{0.0f};
  engine::Vec3 endScreenPosition{0.0f};
  engine::Vec3 currentScreenPosition{0.0f};
  engine::Vec3 worldCameraPlaneNormal{0.0f};  // kept at start, not used afterwards

  void onStart() override;
  void onUpdate() override;

 private:
  bool flying_ = false;  // false when there was no main camera at start
};

}  // namespace vandoly
