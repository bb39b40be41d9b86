#pragma once
// What to keep of a tween across frames: a handle that knows when its tween
// has died (killed, finished, or gone with its target or its World). Every
// call on a dead tween is harmless: kill, complete, pause and play do
// nothing, isActive is false. Assigning a new tween replaces the old one in
// the handle without touching it.
//
//   TweenHandle rollout = UiTweens::anchorPosX(rect, x, 0.5f);
//   ...
//   rollout.kill();
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween) : tween_(&tween) {}  // NOLINT: a tween converts to its handle

  // The tween while it lives, else null.
  Tween* get() const;
  explicit operator bool() const { return isActive(); }

  bool isActive() const;
  bool isPlaying() const;
  bool isComplete() const;
  float elapsed() const;

  void kill(bool complete = false);
  void complete();
  void pause();
  void play();
  void restart();
  void reset() { tween_ = nullptr; }

 private:
  Ref<Tween> tween_;
};

}  // namespace engine
