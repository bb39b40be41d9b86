#pragma once
// The canvas circle of one guide point. It follows the point's control point
// on screen and shows itself while the point is usable. Whenever the finger
// moves the point (or lifts, or the point asks for it), it evaluates the
// point's progress at the end of the frame, after the IK solve: it colours
// itself from its gradient at the out-quad eased progress, scales itself by
// the point's sprite-scale rule, and once the progress is strictly below the
// point's autocompletionThreshold and the point can autocomplete, completes
// it over 0.5 s, fades out over 0.5 s and stops.
//
// A point that asks for an outline gets the circle's outline effect
// switched on (the template carries it off).
//
// The in-level HUD creates one for every guide point that does not hide its
// circle (under a canvas, with an Image beside it) and sets guidePoint and
// followedTransform (the point's control point) before it goes live.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace vandoly {

class ButtonGuidePoint;
class GuidePoint;
class Level;

class GuidePointSprite : public engine::Behaviour {
 public:
  static constexpr float kAutocompleteSeconds = 0.5f;
  static constexpr float kFadeOutSeconds = 0.5f;
  static constexpr float kFadeInSeconds = 0.2f;

  engine::Ref<engine::Image> image;  // hidden on creation
  engine::Ref<engine::Transform> followedTransform;
  engine::Ref<engine::RectTransform> canvasRectTransform;  // of the nearest canvas at or above
  engine::Ref<engine::RectTransform> rectTransform;
  bool lastTouchDown = false;
  engine::Vec3 lastPosition{0.0f};
  engine::Ref<GuidePoint> guidePoint;
  bool guidePointWasEnabledLastFrame = false;
  engine::Gradient progressGradient;
  engine::Gradient flatColorProgressGradient;  // under the flat-colour switch
  bool alwaysUpdate = false;
  engine::Ref<Level> level;  // found in the scene on creation
  bool autocompleted = false;
  bool fadedIn = false;
  engine::Gradient gradient;  // the one in use
  bool wasWithinAutocompletionArea = false;

  void onCreate() override;
  void onStart() override;
  void onLateUpdate() override { updatePosition(); }

  // The point exists, is enabled, its object is active itself, its plane is
  // absent or enabled, and it is initialised.
  bool isGuidePointEnabled() const;
  void updatePosition();
  void fadeInImage();
  engine::Routine doEvaluateMovementChange();
  void updateColorBasedOnProgress(float progress);
  void evaluateBrushedGuidePoint(float progress);
  // The circle's anchored canvas position (x, y, 0).
  engine::Vec3 getHintFromPosition() const;
  // Where the finger hint points: the canvas position of an IK point's
  // target; zero for any other kind of point.
  engine::Vec3 getHintToPosition() const;

 private:
  // A button point's circle pulses and clicks through to the point, on the
  // press and on the button's click alike.
  void makeButton(ButtonGuidePoint& point);
};

}  // namespace vandoly
