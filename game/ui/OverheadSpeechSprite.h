#pragma once
// The base of the canvas bubbles: a bubble grows in when it starts and is
// placed at the end of every frame over the screen position of the object
// it follows, so it sees where that object ended the frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace vandoly {

class OverheadSpeechSprite : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 0.5f;

  engine::Ref<engine::Transform> followedTransform;
  engine::Ref<engine::RectTransform> canvasRectTransform;  // taken on creation
  engine::Ref<engine::RectTransform> rectTransform;        // taken on creation
  engine::Vec2 uiOffset{0.0f};
  bool lastTouchDown = false;
  engine::Vec3 lastPosition{0.0f};
  bool guidePointWasEnabledLastFrame = false;
  engine::Ref<engine::Camera> optionalCamera;  // none: the main camera

  void onCreate() override;
  void onStart() override;
  void updatePosition();

 private:
  engine::Routine doPlaceAtEndOfEachFrame();
};

}  // namespace vandoly
