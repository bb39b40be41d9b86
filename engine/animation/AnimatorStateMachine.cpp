/*
 * Compiles a controller into index-based states and transitions, then plays them. Each advance
 * moves the current state, and the next one during a fade, records a segment for each, and looks
 * for a new transition only when no fade is running. Explicit play and crossFade calls change the
 * same current, next and progress fields. Bind must come first, since state and parameter indices
 * refer to the lists it builds.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorHash.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

void warnTransition(const AnimatorController& c, std::string_view owner, const AnimatorTransition& t,
                    const std::string& problem) {
  const std::string from = t.from.empty() ? std::string("any state") : "\"" + t.from + "\"";
  Log::warning("Animator controller \"" + c.name + "\" on \"" + std::string(owner) + "\": the transition from " +
               from + " to \"" + t.to + "\" " + problem + "; it is skipped");
}

}  // namespace

void AnimatorStateMachine::bind(const AnimatorController* controller, const std::vector<AnimationClip*>& clips,
                                std::string_view owner) {
  states_.clear();
  transitions_.clear();
  defaultState_ = -1;
  if (!controller) {
    parameters_.bind({});
    reset();
    return;
  }
  // Parameters and states must be in place before the transitions, because compileTransition
  // resolves names to indices in both.
  parameters_.bind(controller->parameters);
  for (const AnimatorState& s : controller->states) {
    State compiled;
    compiled.shortHash = animatorHash(s.name);
    compiled.fullHash = baseLayerHash(s.name);
    compiled.clip = s.clip;
    AnimationClip* clip = s.clip.get();
    auto slot = std::find(clips.begin(), clips.end(), clip);
    // A state without a clip, or whose clip is not in the given list, gets slot -1.
    compiled.clipSlot = clip && slot != clips.end() ? static_cast<int>(slot - clips.begin()) : -1;
    compiled.speed = s.speed;
    // An explicit Loop setting wins; the Clip setting defers to the clip's own flag, and a missing
    // clip then means no loop.
    compiled.loop = s.loop == StateLoop::Loop || (s.loop == StateLoop::Clip && clip && clip->loop);
    states_.push_back(compiled);
  }
  defaultState_ = controller->defaultStateIndex();
  // defaultStateIndex hides an unknown name by returning 0, so the name is looked up again here to
  // report it.
  if (!controller->defaultState.empty() && findState(animatorHash(controller->defaultState)) < 0)
    Log::warning("Animator controller \"" + controller->name + "\" on \"" + std::string(owner) +
                 "\": the default state \"" + controller->defaultState + "\" does not exist; it starts in the first state");
  // Any-state transitions are tried first, so they come first.
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : controller->transitions) {
      if (t.from.empty() != (pass == 0)) continue;
      Transition compiled;
      const std::string problem = compileTransition(t, compiled);
      if (problem.empty()) transitions_.push_back(std::move(compiled));
      else warnTransition(*controller, owner, t, problem);
    }
  reset();
}

std::string AnimatorStateMachine::compileTransition(const AnimatorTransition& t, Transition& out) const {
  // -1 means any state in a compiled transition but also a failed lookup, so the check below
  // rejects a named source that was not found.
  out.from = t.from.empty() ? -1 : findState(animatorHash(t.from));
  out.to = findState(animatorHash(t.to));
  if (!t.from.empty() && out.from < 0) return "starts at no state";
  if (out.to < 0) return "leads to no state";
  if (!t.hasExitTime && t.conditions.empty()) return "has neither conditions nor an exit time";
  for (const AnimatorCondition& c : t.conditions) {
    const int p = parameters_.find(animatorHash(c.parameter));
    if (p < 0) return "tests the parameter \"" + c.parameter + "\", which does not exist";
    if (!AnimatorParameters::modeFits(parameters_.type(p), c.mode))
      return "tests the " + std::string(enumName(parameters_.type(p))) + " parameter \"" + c.parameter + "\" with " +
             enumName(c.mode);
    out.conditions.push_back(Condition{p, c.mode, c.threshold});
  }
  out.duration = std::max(0.0f, t.duration);
  out.fixedDuration = t.fixedDuration;
  out.offset = t.offset;
  out.hasExitTime = t.hasExitTime;
  out.exitTime = t.exitTime;
  out.canTransitionToSelf = t.canTransitionToSelf;
  return {};
}

void AnimatorStateMachine::reset() {
  parameters_.reset();
  inTransition_ = false;
  progress_ = 0.0f;
  segments_.clear();
  // With no states the default is -1, which advance treats as nothing to play.
  current_ = enter(defaultState_, 0.0f);
}

int AnimatorStateMachine::findState(int hash) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].shortHash == hash || states_[i].fullHash == hash) return static_cast<int>(i);
  return -1;
}

float AnimatorStateMachine::stateLength(int index) const {
  if (index < 0) return 1.0f;
  const AnimationClip* clip = states_[index].clip.get();
  return clip ? clip->timingLength() : 1.0f;
}

StatePlayback AnimatorStateMachine::enter(int state, float normalizedTime) const {
  StatePlayback p;
  p.state = state;
  p.normalizedTime = p.previousNormalizedTime = normalizedTime;
  p.fresh = true;
  return p;
}

void AnimatorStateMachine::play(int state, float normalizedTime) {
  if (state < 0) return;
  const bool samePlaying = current_.state == state;
  float time = normalizedTime;
  if (!std::isfinite(time)) time = samePlaying ? current_.normalizedTime : 0.0f;
  inTransition_ = false;
  progress_ = 0.0f;
  // A non-finite time on the state already playing only ends the fade; re-entering would mark it
  // fresh and report its start again.
  if (samePlaying && !std::isfinite(normalizedTime)) return;
  current_ = enter(state, time);
}

void AnimatorStateMachine::crossFade(int state, float durationSeconds, float normalizedOffset, float transitionTime) {
  if (state < 0) return;
  // A fade cut off at 0.5 or beyond continues from its target, which keeps its time; below that
  // the old source stays.
  if (inTransition_ && progress_ >= 0.5f) current_ = next_;
  inTransition_ = false;
  const float offset = std::isfinite(normalizedOffset) ? normalizedOffset : 0.0f;
  const float already = std::isfinite(transitionTime) ? std::clamp(transitionTime, 0.0f, 1.0f) : 0.0f;
  if (!(durationSeconds > 0.0f) && already <= 0.0f) {
    current_ = enter(state, offset);
    return;
  }
  if (already >= 1.0f) {
    current_ = enter(state, offset);
    return;
  }
  next_ = enter(state, offset);
  progress_ = already;
  // A zero duration gets here only with a partial transitionTime; the next advance by a non-zero
  // time then completes the fade.
  transitionSeconds_ = std::max(0.0f, durationSeconds);
  inTransition_ = true;
}

PlaybackSegment AnimatorStateMachine::move(StatePlayback& p, float seconds) const {
  PlaybackSegment s;
  s.state = p.state;
  s.includesStart = p.fresh && seconds != 0.0f;
  p.previousNormalizedTime = p.normalizedTime;
  // Seconds become clip lengths: 0.5 s at speed 1.2 on a 2 s clip adds 0.3.
  if (p.state >= 0) p.normalizedTime += seconds * states_[p.state].speed / stateLength(p.state);
  // An update that leaves the time unchanged keeps the state fresh, so its start is still reported
  // once it moves.
  if (p.normalizedTime != p.previousNormalizedTime) p.fresh = false;
  s.from = p.previousNormalizedTime;
  s.to = p.normalizedTime;
  return s;
}

void AnimatorStateMachine::advance(float seconds) {
  segments_.clear();
  if (current_.state < 0) return;
  PlaybackSegment source = move(current_, seconds);
  if (inTransition_) {
    PlaybackSegment target = move(next_, seconds);
    // The absolute value lets a fade progress during backward playback too: 0.05 s of a 0.2 s fade
    // adds 0.25.
    if (transitionSeconds_ > 0.0f) progress_ += std::fabs(seconds) / transitionSeconds_;
    else if (seconds != 0.0f) progress_ = 1.0f;
    if (progress_ >= 1.0f) {
      current_ = next_;
      inTransition_ = false;
      progress_ = 0.0f;
    }
    // On the advance that ends the fade, the old source is still reported, with weight 0, so its
    // last stretch of time is not lost.
    source.weight = inTransition_ ? 1.0f - progress_ : 0.0f;
    target.weight = inTransition_ ? progress_ : 1.0f;
    segments_.push_back(source);
    segments_.push_back(target);
  } else {
    segments_.push_back(source);
  }
  // A running fade blocks new transitions, so a trigger set meanwhile stays set. The advance that
  // ends a fade can already start the next one.
  if (!inTransition_) takeTransition();
}

bool AnimatorStateMachine::exitTimeReached(const Transition& t) const {
  if (!t.hasExitTime) return true;
  const float before = current_.previousNormalizedTime;
  const float now = current_.normalizedTime;
  // Only playing forward reaches an exit time: a state posed at a frozen
  // time (speed 0, update(0)) holds that pose even past its exit time.
  if (!(now > before)) return false;
  if (states_[current_.state].loop && t.exitTime < 1.0f) {
    // Met each loop when the time crosses (loop + exitTime).
    return std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
  }
  // Without a loop, or with an exit time of 1 or more, it stays met on every forward advance past
  // that point.
  return now >= t.exitTime;
}

bool AnimatorStateMachine::holds(const Transition& t) const {
  for (const Condition& c : t.conditions)
    if (!parameters_.holds(c.parameter, c.mode, c.threshold)) return false;
  return exitTimeReached(t);
}

void AnimatorStateMachine::takeTransition() {
  for (const Transition& t : transitions_) {
    if (t.from >= 0 && t.from != current_.state) continue;
    // The self check covers only any-state transitions; one that names its own state as source is
    // always allowed to re-enter it.
    if (t.from < 0 && !t.canTransitionToSelf && t.to == current_.state) continue;
    if (!holds(t)) continue;
    start(t);
    return;
  }
}

void AnimatorStateMachine::start(const Transition& t) {
  // Only triggers tested by the transition being taken are consumed; others stay set for later
  // ones.
  for (const Condition& c : t.conditions)
    if (parameters_.type(c.parameter) == AnimatorParameterType::Trigger) parameters_.setBool(c.parameter, false);
  // A non-fixed duration is a fraction of the source state's length: 0.25 of a 2 s clip fades for
  // 0.5 s. It must be read before current_ is replaced.
  const float seconds = t.fixedDuration ? t.duration : t.duration * stateLength(current_.state);
  if (seconds <= 0.0f) {
    current_ = enter(t.to, t.offset);
    return;
  }
  next_ = enter(t.to, t.offset);
  progress_ = 0.0f;
  transitionSeconds_ = seconds;
  inTransition_ = true;
}

}  // namespace engine
