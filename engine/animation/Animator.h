#pragma once
// The animator: plays layer 0 of an animator controller on the bones below
// its object, and reports the root motion of what it plays.
//
// Set up (content, or code before the object activates):
//   controller       "asset:..." AnimatorController (states, parameters, transitions)
//   avatar           "asset:..." HumanoidAvatar (humanoid bone map), optional
//   applyRootMotion  false: move this object by the clips' root motion itself
//   enabled          true; a disabled animator is not advanced by the frame,
//                    but update(dt) still advances and poses it
//
// Each frame (FramePhase::Animation) an enabled animator on an active object
// advances by the frame's scaled time × speed(), takes transitions, writes
// the bone poses and calls the clip events it passed; then
// (FramePhase::RootMotion) it hands over the root motion.
//
// Root motion. Every advance measures how far the clips' root curves carry
// the character (deltaPosition, deltaRotation; rootPosition, rootRotation are
// where that would put this object). If a live behaviour on this object
// overrides Behaviour::onRootMotion, the motion is handled by script: each
// such behaviour gets onRootMotion() and may apply it (e.g. set a parent to
// rootPosition()) or ignore it, and the animator moves nothing. Otherwise
// the animator moves its own object when applyRootMotion is on.
//
// States are named by text or by hash (stringToHash); a state answers to its
// plain name and to "Base Layer." + name. Only layer 0 exists (-1 means it
// too). A state, parameter or layer that does not exist is logged once per
// animator and name, and the call is ignored.
//
// Times: normalised times count lengths of the state's clip (0 start, 1 end),
// unwrapped; durations in seconds unless named "normalized" (a fraction of
// the source state's clip length).
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEventQueue.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/HumanoidAvatar.h"
#include "engine/animation/RootMotion.h"
#include "engine/animation/SkeletonBinding.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  // Editor-set fields. Assigning `controller` directly has the effect of
  // setController at the animator's next use.
  Ref<AnimatorController> controller;
  Ref<HumanoidAvatar> avatar;
  bool applyRootMotion = false;

  // "Keep the current time when the state already plays, else start at 0".
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  static int stringToHash(std::string_view name) { return animatorHash(name); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Multiplies every advance; 0 freezes the pose, negative plays backwards.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  // Replaces the controller: the default state from time 0, parameters at
  // their defaults, bones rebound. Setting the same one again restarts it.
  void setController(AnimatorController* replacement);

  // Parameters, by name or hash. A trigger stays set until a transition
  // takes it or it is reset. Bools and triggers answer getBool.
  void setTrigger(std::string_view name);
  void setTrigger(int hash);
  void resetTrigger(std::string_view name);
  void resetTrigger(int hash);
  void setBool(std::string_view name, bool value);
  void setBool(int hash, bool value);
  bool getBool(std::string_view name) const;
  bool getBool(int hash) const;
  void setFloat(std::string_view name, float value);
  void setFloat(int hash, float value);
  float getFloat(std::string_view name) const;
  float getFloat(int hash) const;
  void setInteger(std::string_view name, int value);
  void setInteger(int hash, int value);
  int getInteger(std::string_view name) const;
  int getInteger(int hash) const;
  bool hasParameter(std::string_view name) const;

  // Jumps to a state at a normalised time, ending any transition. Takes
  // effect at once; the bones follow at the next advance (update(0) poses
  // them now).
  void play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  void play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);

  // Fades from the playing state into another over `normalizedTransitionDuration`
  // lengths of the playing state's clip; the new state starts at
  // `normalizedTimeOffset`, and the fade is already `normalizedTransitionTime`
  // (0..1) of the way: with speed 0, update(0) shows exactly that blend.
  void crossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);
  void crossFade(int stateHash, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0.0f,
                 float normalizedTransitionTime = 0.0f);
  // The same with the duration and the offset in seconds.
  void crossFadeInFixedTime(std::string_view state, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);
  void crossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1, float fixedTimeOffset = 0.0f,
                            float normalizedTransitionTime = 0.0f);

  // Advances by deltaTime × speed() seconds, takes transitions, poses the
  // bones, calls passed events and hands over the root motion, all before
  // it returns. update(0) poses the current state without moving time.
  void update(float deltaTime);

  // The playing state (the source during a transition) and the state being
  // faded into (empty info outside a transition).
  AnimatorStateInfo currentStateInfo(int layer = 0) const;
  AnimatorStateInfo nextStateInfo(int layer = 0) const;
  bool isInTransition(int layer = 0) const;
  bool hasState(int layer, int stateHash) const;

  // Root motion of the last advance, in world space: the move and the turn
  // (rootRotation = deltaRotation * rotation), and where they would put this
  // object. Before any advance: no motion, the object's own placement.
  Vec3 deltaPosition() const { return deltaPosition_; }
  Quat deltaRotation() const { return deltaRotation_; }
  Vec3 rootPosition() const;
  Quat rootRotation() const;

  // Humanoid bones, from the avatar's bone map; null without an avatar or
  // when the map does not name the bone or its path names nothing.
  bool isHuman() const;
  Transform* getBoneTransform(HumanBone bone) const;

  // Binds the controller and avatar again (after the bones below changed).
  void rebind();

  void onActivate() override;
  void onDeactivate() override;
  void onDestroy() override;

  // The two halves of update, run by the frame (AnimationSystem).
  void advance(float deltaTime);
  void handOverRootMotion();

 private:
  friend class AnimationSystem;

  void ensureBound() const;
  void bind();
  void bindAvatar() const;
  bool checkLayer(int layer, const char* call) const;
  int stateFor(int hash, std::string_view nameForLog) const;
  // The bodies of play and the cross-fades, for a state named by hash (and by
  // name when the caller gave one, for reports).
  void playState(int stateHash, std::string_view nameForLog, int layer, float normalizedTime);
  void crossFadeState(int stateHash, std::string_view nameForLog, float normalizedTransitionDuration, int layer,
                      float normalizedTimeOffset, float normalizedTransitionTime);
  void crossFadeStateInFixedTime(int stateHash, std::string_view nameForLog, float fixedTransitionDuration, int layer,
                                 float fixedTimeOffset, float normalizedTransitionTime);
  int parameterFor(int hash, std::string_view nameForLog, AnimatorParameterType wanted) const;
  void reportOnce(const std::string& key, const std::string& text) const;
  void pose();
  void measureRootMotion();
  void collectEvents();
  AnimatorStateInfo infoOf(const StatePlayback& p) const;

  bool enabled_ = true;
  float speed_ = 1.0f;

  // The compiled controller and the bones it drives; rebuilt when the
  // controller changes. Mutable: readers bind on first use.
  mutable AnimatorStateMachine machine_;
  mutable SkeletonBinding skeleton_;
  mutable Ref<AnimatorController> boundController_;
  mutable bool bindDone_ = false;
  mutable Ref<HumanoidAvatar> boundAvatar_;
  mutable bool avatarBound_ = false;
  mutable std::vector<Ref<Transform>> humanBones_;
  mutable std::set<std::string> reported_;

  AnimationEventQueue events_;
  RootMotionDelta motion_;  // of the last advance, in this object's space
  Vec3 deltaPosition_{0.0f};
  Quat deltaRotation_ = identityRotation();
  Vec3 rootPosition_{0.0f};
  Quat rootRotation_ = identityRotation();
  bool rootMeasured_ = false;

  bool advancedThisFrame_ = false;
};

}  // namespace engine
