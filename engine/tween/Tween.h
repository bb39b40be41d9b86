#pragma once
// A tween: something that changes over time on its own, a value tween
// (Tweener.h) or a sequence of them (Sequence.h). This is the part they
// share: timing, loops, eases, callbacks and control. Build one through
// Tweens.h or a shortcut, set it up with the calls below (each returns the
// tween, so they chain), and keep a TweenHandle if you need it later: the
// reference a factory returns is for building only.
//
// Timing (seconds; scaled time unless independent of the time scale):
//   delay       waits before the first loop (default 0); not repeated by loops
//   duration    one loop; 0 sets the end value on the first update
//   loops       how many times it plays (default 1, -1 endless), as
//               Restart, Yoyo or Incremental (TweenSettings.h)
//   timeScale   multiplies this tween's time (default 1)
//   update      the phase that advances it: Normal, Late, Fixed or Manual
//
// Life: a new top-level tween plays from the next update of its phase (a
// tween built before FramePhase::Tweens moves in that same frame). When it
// first moves past its delay it starts: it captures its start value then,
// not when it was built, and calls onStart. Finished, it calls onComplete
// and, with autoKill (the default), dies. A tween inside a sequence belongs
// to the sequence: it starts when the sequence's playhead reaches it and is
// controlled only through the sequence.
//
// Callbacks, in the order they come within one update: onStart (once),
// onUpdate (every update that moved it), onStepComplete (each finished
// loop), onComplete, onKill (whenever it dies: killed, or finished with
// autoKill).
//
// Targets: setTarget names what the tween changes. Kill-by-target finds it
// by that, and when the target is destroyed the tween dies with it at its
// next update without touching it and without callbacks (inside a sequence
// it just stops writing). Every shortcut sets its target; a value tween
// whose setter reaches into a component must be given that component.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

class Sequence;
class TweenManager;

// An id for kill-by-id: a number or a text.
using TweenId = std::variant<std::monostate, int, std::string>;

class Tween : public Object {
 public:
  using Callback = std::function<void()>;

  explicit Tween(const TweenSettings& settings);
  ~Tween() override;

  // ---- set-up ----
  Tween& setDelay(float seconds);
  Tween& setLoops(int loops, LoopType type);
  Tween& setLoops(int loops);
  Tween& setEase(Ease ease);
  Tween& setEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
  Tween& setEase(const AnimationCurve& curve);
  Tween& setUpdate(UpdateType type, bool independentOfTimeScale = false);
  Tween& setUpdate(bool independentOfTimeScale);
  Tween& setTimeScale(float scale);
  Tween& setAutoKill(bool autoKill);
  Tween& setTarget(Object* target);
  Tween& setId(TweenId id);
  // The end value is an offset from the start value (value tweens only).
  virtual Tween& setRelative(bool relative = true);
  // The duration is a speed in units per second (value tweens only; ignored
  // inside sequences).
  virtual Tween& setSpeedBased(bool speedBased = true);
  // Sets the target to the end value now and tweens back to where it was
  // (value tweens only). With `relative`, the end value is an offset from
  // the current value.
  virtual Tween& from(bool relative = false);

  Tween& onStart(Callback fn);
  Tween& onUpdate(Callback fn);
  Tween& onStepComplete(Callback fn);
  Tween& onComplete(Callback fn);
  Tween& onKill(Callback fn);

  // ---- control (top-level tweens; a nested one refuses with a warning) ----
  void play();
  void pause();
  void togglePause();
  // Back to the start (and its delay, unless told otherwise), playing.
  void restart(bool includeDelay = true);
  // Back to the start, paused.
  void rewind(bool includeDelay = true);
  // Jumps to the end of the last loop: onComplete, and death with autoKill.
  // An endless tween has no end: it is left as it is.
  void complete();
  // Dies where it stands (or at its end with `complete`), calling onKill.
  // Killing a dead tween does nothing.
  void kill(bool complete = false);
  // Moves to `seconds` into the tween (loops counted, delay not).
  void goTo(float seconds, bool andPlay = false);

  // ---- state ----
  bool isActive() const { return active_; }
  bool isPlaying() const { return active_ && playing_; }
  bool isComplete() const { return complete_; }
  bool isNested() const { return parent_ != nullptr; }
  bool hasStarted() const { return started_; }
  // One loop, in seconds (after start-up for speed-based tweens).
  float duration() const { return duration_; }
  // All loops; infinity for endless ones.
  float fullDuration() const;
  float elapsed() const;  // within all loops, delay not counted
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  int completedLoops() const { return completedLoops_; }
  UpdateType updateType() const { return updateType_; }
  bool isIndependentUpdate() const { return independent_; }
  float timeScale() const { return timeScale_; }
  Ease ease() const { return ease_; }
  Object* target() const { return target_.get(); }
  bool hasTarget() const { return hasTarget_; }
  // A target was set and has been destroyed.
  bool targetLost() const { return hasTarget_ && !target_; }
  const TweenId& id() const { return id_; }

 protected:
  // Captures start values; called once, when the tween is first reached.
  virtual void startup() {}
  // Sets the values for `time` seconds into loop `loop` (0-based).
  virtual void applyAt(float time, int loop) = 0;
  // A loop has just been finished (forwards); sequences move their children
  // to the loop's end here, and rewind them before a restart.
  virtual void finishLoop(int loop, bool another) { (void)loop, (void)another; }
  // Before the tween's values go back to their start (a rewind, a restart
  // loop of the parent): sequences rewind their children here.
  virtual void resetToStart() {}

  // The ease of this tween applied to a time fraction.
  float easeRatio(float fraction) const;
  // The loop time as the values see it: running backwards on the odd loops
  // of a yoyo.
  float loopTime(float time, int loop) const;
  // How far through the loop a value time is, 0..1 (a tween of no length is
  // at its end unless it is being put back to its start).
  float fraction(float valueTime) const;
  const TweenSettings& settings() const { return settings_; }
  void setDuration(float seconds) { duration_ = seconds; }
  // Logs at the library's level.
  void logWarning(const std::string& text) const;

 private:
  friend class Sequence;
  friend class TweenManager;

  // Top level: one update of `dt` seconds of its clock.
  void update(float dt);
  // Inside a sequence: to `seconds` into the tween's loops, the parent's
  // playhead running forwards or backwards.
  void moveNested(float seconds, bool backwards);
  // The values of the very start, for rewinds.
  void applyStart();
  void resetState();
  void ensureStarted();
  // To `seconds` into its loops from the start (the end at once when it has no length).
  void moveToElapsed(float seconds);
  // To loop `loop`, `time` seconds into it, with the callbacks that passes.
  void moveTo(int loop, double time);
  void finish(bool callComplete);
  void die(bool callbacks);
  bool refuseNested(const char* what) const;

  const TweenSettings& settings_;
  float delay_ = 0.0f;
  double delayElapsed_ = 0.0;
  float duration_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_;
  Ease ease_;
  float overshoot_;
  float period_;
  std::shared_ptr<AnimationCurve> curve_;
  UpdateType updateType_;
  bool independent_;
  float timeScale_ = 1.0f;
  bool autoKill_;
  Ref<Object> target_;
  bool hasTarget_ = false;
  TweenId id_;

  // Seconds within the current loop; double so that a second of 1/60 s
  // frames adds up to a whole second.
  double time_ = 0.0;
  int completedLoops_ = 0;
  bool active_ = true;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool atStart_ = false;
  Sequence* parent_ = nullptr;

  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
