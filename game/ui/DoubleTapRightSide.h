#pragma once
// The rewind hint the HUD shows while a failure's rewind waits: a circle half
// off the right edge, arrows and a tapping hand invite a double tap or a
// horizontal swipe. The first of those, or kSelfTriggerSeconds without
// input, fires OnDoubleTap (the rewind's resume) once; the hint then shrinks
// and fades out. The HUD binds the resume to the rewind's own lifetime and
// removes the hint when that rewind ends, so a late firing never reaches a
// rewind that is gone.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CircleShape.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonShape.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class TimelineProgressSlider;

class DoubleTapRightSide : public UIManager {
 public:
  static constexpr float kSelfTriggerSeconds = 2.5f;
  static constexpr float kShrinkSeconds = 0.5f;

  engine::ListenerList<> OnDoubleTap;
  engine::Ref<engine::Canvas> canvas;  // above the hint, found on start
  engine::Ref<engine::CircleShape> circle;
  engine::Ref<engine::CircleShape> bgCircle;
  std::vector<engine::Ref<engine::PolygonShape>> arrows;
  engine::Ref<engine::Image> hand;
  bool triggered = false;
  engine::TweenHandle tween;  // the background circle's growth
  engine::Ref<TimelineProgressSlider> slider;  // the rewind it was made for (set by the HUD)

  static constexpr int kSearchDepth = 5;

  // A copy of `original` at the position of the canvas below `hud`, unrotated,
  // under that canvas; its firing resumes `slider` while the slider lives.
  static DoubleTapRightSide* createFor(TimelineProgressSlider& slider, const DoubleTapRightSide& original,
                                       engine::Transform& hud);
  // Destroys the hints below `hud` made for `slider`.
  static void destroyFor(const TimelineProgressSlider& slider, engine::Transform& hud);

  void onStart() override { startRoutine(doStart()); }
  void onDeactivate() override;
  void hideAndDestroy() override;
  // Only the first call acts.
  void handleDoubleTouchOrSwipe();

 private:
  engine::Routine doStart();
  void animate(float canvasHeight);
  void listenToGestures();
};

}  // namespace vandoly
