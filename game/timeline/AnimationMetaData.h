#pragma once
// The record through which a step poses its character. Given a step-local
// time it plays the step's animator state frozen at the matching clip time,
// cross-fades from the previous step's clip over the first `fadeDuration`
// seconds of the visible step, and moves and turns the character along the
// step's path (a Bendwire on or below the record's parent object).
//
// Times: a step time is the normalised clip time of the step (0..1 including
// the cut parts). The clip time shown is
//   animationTimeScaleMultiplier × animationTimeScale × (timeScale × time + animationTimeOffset)
// and the path is followed at timeScale × time, so a step whose clip covers
// 0..1 walks its path from start to end.
//
// Posing sets the animator's speed to 0 and writes its state; the bones follow
// at the animator's next advance (the frame's, or animator.update(0) at once).
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/HumanoidAvatar.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "game/common/Generator.h"
#include "game/timeline/FadeFromData.h"

namespace engine {
class Animator;
}

namespace vandoly {

class Bendwire;

class AnimationMetaData : public Generator {
 public:
  std::string animationName;  // animator state (and clip) name
  float duration = 0.0f;      // seconds of the clip
  engine::Ref<engine::HumanoidAvatar> avatar;
  engine::Ref<engine::AnimationClip> clip;  // when made from a PoseMetaData
  engine::Vec3 tangentRotationOffset{0.0f};  // Euler degrees applied to path rotations
  float generationTimeStep = 0.05f;          // authoring setting
  bool previewRotation = true;               // turn the character along the path
  bool previewPosition = true;               // move the character along the path
  float lastTime = 0.0f;
  float debugTime = 0.0f;
  // Written into the path holder's sampling settings before each pose.
  float angleSpacingThreshold = 10.0f;     // degrees
  float distanceSpacingThreshold = 0.15f;  // units
  float fadeDuration = 0.25f;              // seconds
  bool shouldFadeFromPrevious = true;
  bool fadeUsingRealtime = false;  // measure the fade in scaled clip time instead of step time
  float timeScale = 1.0f;          // multiplies the step time
  float animationTimeScale = 1.0f;  // clip speed relative to the step (from the step's duration override)
  float animationTimeScaleMultiplier = 1.0f;
  float smoothTimeScale = 1.0f;  // written by previews; not read during play
  bool useTimeWeight = true;     // sample the path by its anchors' time weights
  float cutFrontTime = 0.0f;     // the step's front cut, copied on the step's wake-up
  float cutBackTime = 0.0f;
  bool fadingBackwards = false;  // the current fade began while time ran backwards
  engine::Ease pathEase = engine::Ease::Linear;  // eases getPositionForTime / getRotationForTime
  bool didFadeLastTick = false;
  FadeFromData fadeFromData;
  bool forceApplyRotationOffset = false;  // apply the offset even to per-anchor rotations
  engine::Ref<Bendwire> path;
  float animationTimeOffset = 0.0f;  // added to the step time before the clip time scales
  bool forceAllowSwipe = false;

  // Nothing is generated during play.
  void generate() override {}

  // The clip playing in the animator's current state becomes this record's;
  // the record's object is named after it.
  void createFromAnimator(engine::Animator& animator);
  void setDebugTime(engine::Animator& animator, float time, bool force);
  // With the first animator below the record's parent object.
  void setDebugTime(float time);
  // Takes the animator's current clip as the fade source, unless one is set.
  void calculateHashes(engine::Animator& animator);
  void setAnimationTimeOffset(engine::Animator& animator, float offset);
  void setTimeScale(float scale) { timeScale = scale; }
  void setAnimationTimeScale(float scale) { animationTimeScale = scale; }

  // The path holder in use: the first active one below the parent object
  // when none is set or it went inactive; may be none.
  Bendwire* getPath();
  // Where the step's path puts the character at step time t (by pathEase);
  // without a path, the record object's own placement.
  engine::Vec3 getPositionForTime(float t);
  engine::Quat getRotationForTime(float t);

 private:
  struct PathPlacementAt {
    engine::Vec3 position;
    engine::Quat rotation;
  };
  PathPlacementAt samplePath(Bendwire& holder, float t) const;
  void poseClip(engine::Animator& animator, float clipTime, float fadeRatio, bool fading);
  void followPath(engine::Animator& animator, float pathTime, float fadeRatio, bool fading);
};

}  // namespace vandoly
