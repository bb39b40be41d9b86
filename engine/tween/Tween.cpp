/*
 * Runs the clock, loops, callbacks and life of a tween, leaving the values to the hooks startup,
 * applyAt, finishLoop and resetToStart. A top-level tween advances through update, one inside a
 * sequence through moveNested; both start it on first use and normally end in moveTo, which passes
 * loops, applies the value and completes. Position is held as completedLoops_ plus time_ within
 * the current loop. User callbacks may kill or pause the tween, so active_ is tested again after
 * those that have steps following them.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/tween/Easing.h"

namespace engine {
namespace {

// Loops passed in one update beyond this are skipped without their step
// callbacks (a tiny endless tween on a long frame).
constexpr int kMaxLoopsPerUpdate = 1000;

}  // namespace

Tween::Tween(const TweenSettings& settings)
    : settings_(settings),
      loopType_(settings.defaultLoopType),
      ease_(settings.defaultEase),
      overshoot_(settings.defaultOvershoot),
      period_(settings.defaultPeriod),
      updateType_(settings.defaultUpdateType),
      independent_(settings.defaultTimeScaleIndependent),
      autoKill_(settings.defaultAutoKill) {}

Tween::~Tween() = default;

// ---- set-up ----

Tween& Tween::setDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
  // Any negative count means endless and is stored as -1; 0 becomes 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::setLoops(int loops) { return setLoops(loops, loopType_); }

Tween& Tween::setEase(Ease ease) { return setEase(ease, overshoot_, period_); }

Tween& Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
  ease_ = ease == Ease::Unset ? settings_.defaultEase : ease;
  overshoot_ = overshootOrAmplitude;
  period_ = period;
  return *this;
}

Tween& Tween::setEase(const AnimationCurve& curve) {
  // Keeps a copy, so the caller's curve may change or go away afterwards.
  curve_ = std::make_shared<AnimationCurve>(curve);
  ease_ = Ease::Custom;
  return *this;
}

Tween& Tween::setUpdate(UpdateType type, bool independentOfTimeScale) {
  updateType_ = type;
  independent_ = independentOfTimeScale;
  return *this;
}

Tween& Tween::setUpdate(bool independentOfTimeScale) { return setUpdate(updateType_, independentOfTimeScale); }

Tween& Tween::setTimeScale(float scale) {
  timeScale_ = std::max(0.0f, scale);
  return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::setTarget(Object* target) {
  target_ = target;
  // Kept separately so that a tween that never had a target can be told from one whose target is
  // gone.
  hasTarget_ = target != nullptr;
  return *this;
}

Tween& Tween::setId(TweenId id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::setRelative(bool) {
  logWarning("Tween: only value tweens can be relative; the setting is ignored");
  return *this;
}

Tween& Tween::setSpeedBased(bool) {
  logWarning("Tween: only value tweens can be speed based; the setting is ignored");
  return *this;
}

Tween& Tween::from(bool) {
  logWarning("Tween: only value tweens can run from their end value; the setting is ignored");
  return *this;
}

Tween& Tween::onStart(Callback fn) {
  onStart_ = std::move(fn);
  return *this;
}
Tween& Tween::onUpdate(Callback fn) {
  onUpdate_ = std::move(fn);
  return *this;
}
Tween& Tween::onStepComplete(Callback fn) {
  onStepComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::onComplete(Callback fn) {
  onComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::onKill(Callback fn) {
  onKill_ = std::move(fn);
  return *this;
}

// ---- state ----

float Tween::fullDuration() const {
  // Leaves out the delay. Infinity for an endless tween is what Sequence::prepend tests for.
  return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

float Tween::elapsed() const {
  // At the end completedLoops_ counts the last loop and time_ still holds its full length, so the
  // sum would be too long: 3 loops of 2 s would give 8 instead of 6.
  if (complete_) return fullDuration();
  return duration_ * static_cast<float>(completedLoops_) + static_cast<float>(time_);
}

float Tween::easeRatio(float fraction) const {
  return Easing::evaluate(ease_, fraction, overshoot_, period_, curve_.get());
}

float Tween::loopTime(float time, int loop) const {
  // Loops count from 0, so yoyos run backwards on 1, 3 and so on: 0.5 s into loop 1 of a 2 s tween
  // reads the value at 1.5 s.
  return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - time : time;
}

void Tween::logWarning(const std::string& text) const {
  if (settings_.logLevel == TweenLogLevel::Verbose || settings_.logLevel == TweenLogLevel::Default) Log::warning(text);
}

// ---- moving ----

void Tween::ensureStarted() {
  if (started_) return;
  // Set before the callback, so that an onStart which calls goTo or complete does not start the
  // tween again.
  started_ = true;
  startup();
  if (onStart_) onStart_();
}

void Tween::update(float dt) {
  if (!active_ || !playing_ || complete_) return;
  // With the target gone the tween ends without calling onKill.
  if (targetLost()) {
    die(false);
    return;
  }
  double step = static_cast<double>(dt) * timeScale_;
  if (delayElapsed_ < delay_) {
    delayElapsed_ += step;
    if (delayElapsed_ < delay_) return;
    // What is left over after the delay goes into the tween: with a delay of 1, 0.9 already waited
    // and a step of 0.3, it begins 0.2 in.
    step = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
  }
  ensureStarted();
  if (!active_ || !playing_) return;
  if (duration_ <= 0.0f) {
    moveTo(loops_ < 0 ? 1 : loops_, 0.0);
    return;
  }
  double time = time_ + step;
  // With a duration of 2, time_ at 1.5 and a step of 3, the time is 4.5: two loops passed and 0.5
  // into the next. moveTo deals with running past the last loop.
  int passed = static_cast<int>(std::floor(time / duration_));
  time -= static_cast<double>(passed) * duration_;
  if (loops_ < 0 && passed > kMaxLoopsPerUpdate) {
    completedLoops_ += passed - 1;  // keep the loop parity for yoyos; skip their callbacks
    passed = 1;
  }
  moveTo(completedLoops_ + passed, time);
}

// Moves a child to a time counted from its own start on the parent's timeline, clamped to its
// span. The delay plays no part, as the parent has already added it to that start.
void Tween::moveNested(float seconds, bool backwards) {
  if (targetLost()) return;
  ensureStarted();
  const int loopCount = loops_ < 0 ? 1 : loops_;
  seconds = std::max(0.0f, std::min(seconds, duration_ * static_cast<float>(loopCount)));
  if (backwards) {
    // Played backwards by the parent: no loop callbacks on the way back.
    if (seconds >= elapsed() && !(complete_ && duration_ <= 0.0f && seconds <= 0.0f)) return;
    complete_ = false;
    // With 3 loops of 2 s, going back to 5 gives loop 2 and 1 s into it. The upper limit keeps the
    // index on an existing loop.
    const int loop = duration_ > 0.0f ? std::min(static_cast<int>(std::floor(seconds / duration_)), loopCount - 1) : 0;
    completedLoops_ = loop;
    time_ = seconds - static_cast<float>(loop) * duration_;
    if (seconds <= 0.0f)
      applyStart();
    else
      applyAt(loopTime(static_cast<float>(time_), loop), loop);
    if (onUpdate_) onUpdate_();
    return;
  }
  // A finished child ignores further forward moves, so its callbacks do not run again.
  if (!complete_) moveToElapsed(seconds);
}

void Tween::applyStart() {
  atStart_ = true;
  applyAt(loopTime(0.0f, 0), 0);
  atStart_ = false;
}

float Tween::fraction(float valueTime) const {
  if (duration_ > 0.0f) return valueTime / duration_;
  // A tween of no length has no progress to divide, so atStart_ decides between its start value
  // and its end value.
  return atStart_ ? 0.0f : 1.0f;
}

void Tween::resetState() {
  // Comes before applyStart: a sequence marks itself rewound here, which stops the move to 0 from
  // running its first callbacks at once.
  resetToStart();
  // A tween that has not started has captured no start value to put back.
  if (started_) applyStart();
  completedLoops_ = 0;
  time_ = 0.0f;
  complete_ = false;
}

// Expects a time not before the current one, as moveTo passes loops forwards; goTo resets first
// when it has to go back.
void Tween::moveToElapsed(float seconds) {
  if (duration_ <= 0.0f) {
    moveTo(loops_ < 0 ? 1 : loops_, 0.0);
    return;
  }
  const int loop = static_cast<int>(std::floor(seconds / duration_));
  moveTo(loop, seconds - static_cast<float>(loop) * duration_);
}

void Tween::moveTo(int loop, double time) {
  bool end = false;
  int lastLoop = loop;
  // Reaching the loop count means the end of the last loop: with 3 loops, loop 3 becomes loop 2 at
  // its full duration.
  if (loops_ >= 0 && loop >= loops_) {
    lastLoop = loops_ - 1;
    time = duration_;
    end = true;
  } else if (loops_ < 0 && duration_ <= 0.0f) {
    lastLoop = 0;
    time = 0.0f;
    end = true;  // an endless tween of no length has nowhere to loop
  }
  // Passed loops are finished one by one, so each reaches its end and calls onStepComplete even
  // when a long frame skips several.
  for (int l = completedLoops_; l < lastLoop; ++l) {
    finishLoop(l, true);
    completedLoops_ = l + 1;
    time_ = 0.0f;
    if (onStepComplete_) onStepComplete_();
    if (!active_) return;
  }
  time_ = time;
  if (!targetLost()) applyAt(loopTime(static_cast<float>(time), lastLoop), lastLoop);
  if (onUpdate_) onUpdate_();
  if (!active_ || !end) return;
  finishLoop(lastLoop, false);
  completedLoops_ = loops_ < 0 ? 1 : loops_;
  if (onStepComplete_) onStepComplete_();
  if (active_) finish(true);
}

void Tween::finish(bool callComplete) {
  complete_ = true;
  playing_ = false;
  if (callComplete && onComplete_) onComplete_();
  // A tween inside a sequence stays alive, as the sequence may loop or play backwards through it.
  if (!parent_ && autoKill_) die(true);
}

void Tween::die(bool callbacks) {
  if (!active_) return;
  // Cleared before onKill runs, so a kill from inside the callback does nothing. The object is
  // only marked dead here, not freed.
  active_ = false;
  playing_ = false;
  if (callbacks && onKill_) onKill_();
}

// ---- control ----

bool Tween::refuseNested(const char* what) const {
  if (!parent_) return false;
  logWarning(std::string("Tween: a tween inside a sequence cannot be ") + what + " on its own; control the sequence");
  return true;
}

void Tween::play() {
  if (refuseNested("played") || !active_ || complete_) return;
  playing_ = true;
}

void Tween::pause() {
  if (refuseNested("paused") || !active_) return;
  playing_ = false;
}

void Tween::togglePause() {
  if (playing_)
    pause();
  else
    play();
}

void Tween::rewind(bool includeDelay) {
  if (refuseNested("rewound") || !active_) return;
  resetState();
  // Without the delay it counts as already waited, so the next play starts moving at once.
  delayElapsed_ = includeDelay ? 0.0f : delay_;
  playing_ = false;
}

void Tween::restart(bool includeDelay) {
  if (refuseNested("restarted") || !active_) return;
  rewind(includeDelay);
  playing_ = true;
}

void Tween::complete() {
  // An endless tween has no end to jump to.
  if (refuseNested("completed") || !active_ || complete_ || loops_ < 0) return;
  delayElapsed_ = delay_;
  ensureStarted();
  // Goes through the remaining loops, so their onStepComplete calls still run.
  if (active_) moveTo(loops_, 0.0f);
}

void Tween::kill(bool completeFirst) {
  if (refuseNested("killed") || !active_) return;
  if (completeFirst) complete();
  // If completing already killed the tween through autoKill_, die returns early and onKill runs
  // once.
  die(true);
}

void Tween::goTo(float seconds, bool andPlay) {
  if (refuseNested("moved") || !active_) return;
  delayElapsed_ = delay_;
  ensureStarted();
  if (!active_) return;
  seconds = std::max(0.0f, seconds);
  // Going back means starting over and running forwards: from 5 to 3 with loops of 2 s, it resets,
  // passes loop 0 again with its callback, and lands 1 s into loop 1.
  if (seconds < elapsed()) resetState();
  moveToElapsed(seconds);
  // andPlay can set a paused tween going, but false does not pause one that is playing.
  if (active_ && !complete_) playing_ = andPlay || playing_;
}

}  // namespace engine
