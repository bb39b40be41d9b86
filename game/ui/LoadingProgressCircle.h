#pragma once
// A loading circle on the canvas over a world object: while live it fills
// over `duration` and then reports completion, fades out and (by default)
// goes away. Interrupted, it starts again from empty when it comes back.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace vandoly {

class LoadingProgressCircle : public engine::Behaviour {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  engine::Ref<engine::Image> image;  // radial fill
  engine::Ref<engine::Image> bgImage;
  float duration = 1.0f;
  engine::TweenHandle tween;
  engine::ListenerList<> completionListeners;
  engine::ListenerList<> gainFocusListeners;
  engine::ListenerList<> loseFocusListeners;
  bool complete = false;
  engine::Ref<engine::Transform> followedTransform;
  engine::Ref<engine::RectTransform> rectTransform;        // taken on creation
  engine::Ref<engine::RectTransform> canvasRectTransform;  // taken on creation
  bool destroyOnCompletion = true;

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;
  void onUpdate() override { updatePosition(); }
  void handleLoadingComplete();

 private:
  void updatePosition();
};

}  // namespace vandoly
