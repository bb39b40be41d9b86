#pragma once
// Layer 0 of an animator at run time: the controller compiled into indices,
// the playing state (and, during a transition, the state it fades into),
// their normalised times, the parameters, and the rules that take
// transitions. It knows nothing of bones; the Animator poses from what it
// reports.
//
// Times are normalised: 1 is one length of the state's clip. They are kept
// unwrapped (2.25 is a quarter into the third loop); a state that does not
// loop keeps counting past 1 while its pose holds the last frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorParameters.h"

namespace engine {

// One playing state.
struct StatePlayback {
  int state = -1;
  float normalizedTime = 0.0f;
  float previousNormalizedTime = 0.0f;  // before the last advance
  bool fresh = true;                    // entered and not yet moved
};

// What the last advance did to one playing state, for events and root motion.
struct PlaybackSegment {
  int state = -1;
  float from = 0.0f;  // normalised
  float to = 0.0f;
  bool includesStart = false;  // the state was just entered: `from` itself counts
  float weight = 1.0f;         // the state's share of the pose after the advance
};

class AnimatorStateMachine {
 public:
  struct State {
    int shortHash = 0;
    int fullHash = 0;
    Ref<AnimationClip> clip;
    int clipSlot = -1;  // index in the clip list given to bind
    float speed = 1.0f;
    bool loop = false;
  };

  // Compiles the controller (null unbinds). Transitions naming a state or a
  // parameter that does not exist, or testing a parameter in a way its type
  // cannot be tested, are skipped with a warning naming `owner`. `clips` is
  // the clip list whose indices the states' clipSlot refer to.
  void bind(const AnimatorController* controller, const std::vector<AnimationClip*>& clips, std::string_view owner);
  bool bound() const { return !states_.empty(); }
  // The default state at time 0, parameters at their defaults.
  void reset();

  int stateCount() const { return static_cast<int>(states_.size()); }
  const State& state(int index) const { return states_[index]; }
  int findState(int hash) const;
  // Seconds of one normalised unit of the state (its clip's length, at
  // least one frame; 1 s for a state without a clip).
  float stateLength(int index) const;

  AnimatorParameters& parameters() { return parameters_; }
  const AnimatorParameters& parameters() const { return parameters_; }

  // Jumps to a state at a normalised time, ending any transition. A time
  // that is not finite keeps the current time when the state is already
  // playing and starts it from 0 otherwise.
  void play(int state, float normalizedTime);
  // Starts fading into `state` (entered at `normalizedOffset`) over
  // `durationSeconds`, already `transitionTime` (0..1) of the way. During a
  // running transition the state holding the larger share becomes the source.
  void crossFade(int state, float durationSeconds, float normalizedOffset, float transitionTime);

  // Moves the playing states by `seconds` (already scaled by the animator's
  // speed; may be 0 or negative), ends a finished transition, then takes the
  // first transition that holds: "any state" ones first, in content order.
  void advance(float seconds);

  const StatePlayback& current() const { return current_; }
  const StatePlayback* next() const { return inTransition_ ? &next_ : nullptr; }
  bool inTransition() const { return inTransition_; }
  // Share of the pose given to the next state, 0..1.
  float transitionWeight() const { return inTransition_ ? progress_ : 0.0f; }
  const std::vector<PlaybackSegment>& segments() const { return segments_; }

 private:
  struct Condition {
    int parameter;
    ConditionMode mode;
    float threshold;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    std::vector<Condition> conditions;
    float duration;
    bool fixedDuration;
    float offset;
    bool hasExitTime;
    float exitTime;
    bool canTransitionToSelf;
  };

  // The problem that makes the transition unusable, or "" when it compiles.
  std::string compileTransition(const AnimatorTransition& t, Transition& out) const;
  StatePlayback enter(int state, float normalizedTime) const;
  PlaybackSegment move(StatePlayback& p, float seconds) const;
  bool exitTimeReached(const Transition& t) const;
  bool holds(const Transition& t) const;
  void takeTransition();
  void start(const Transition& t);

  std::vector<State> states_;
  std::vector<Transition> transitions_;  // any-state ones first
  int defaultState_ = -1;
  AnimatorParameters parameters_;

  StatePlayback current_;
  StatePlayback next_;
  bool inTransition_ = false;
  float progress_ = 0.0f;
  float transitionSeconds_ = 0.0f;
  std::vector<PlaybackSegment> segments_;
};

}  // namespace engine
