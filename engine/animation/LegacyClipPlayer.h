#pragma once
// The legacy clip player: plays one clip at a time, picked by name, on the
// bones below its object, without a controller or transitions.
//
// Set up:
//   clip               the default clip, played by play() and, with
//                      playAutomatically, when the object activates
//   clips              the other clips it can play by name
//   playAutomatically  true
//
// While playing, each frame (FramePhase::Animation) moves the clip's time by
// the frame's scaled time × the clip state's speed and poses the bones. A
// looping clip wraps; one that does not stops on its last pose. Clip events
// reach the components of this object as with an Animator.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEventQueue.h"
#include "engine/animation/SkeletonBinding.h"
#include "engine/core/Component.h"

namespace engine {

// One playable clip of a player, by the clip's name.
struct LegacyClipState {
  Ref<AnimationClip> clip;
  float speed = 1.0f;  // multiplies the frame time; negative plays backwards
  float time = 0.0f;   // seconds into the clip; unwrapped while looping

  const std::string& name() const;
  float length() const;  // seconds
  float normalizedTime() const;
  void setNormalizedTime(float t);
};

class LegacyClipPlayer : public Component {
 public:
  Ref<AnimationClip> clip;
  std::vector<Ref<AnimationClip>> clips;
  bool playAutomatically = true;

  // Starts a clip from its beginning; false (and a warning, once per name)
  // when the player has no clip of that name.
  bool play();
  bool play(std::string_view name);
  void stop();
  bool isPlaying() const { return playing_ >= 0; }
  bool isPlaying(std::string_view name) const;
  // The state of a clip by name, to set its speed or time; null when the
  // player has no such clip. Valid until the clip fields change.
  LegacyClipState* state(std::string_view name);

  // Poses the bones at the playing clip's current time, now.
  void sample();

  void onActivate() override;
  void onDeactivate() override;
  void onDestroy() override;

  // Run by the frame (AnimationSystem).
  void advance(float deltaTime);

 private:
  void ensureBound();
  int indexOf(std::string_view name);

  std::vector<AnimationClip*> boundClips_;  // identity only: the fields' clips when bound
  // The fields' clips as ensureBound finds them, kept to spare an allocation each frame.
  std::vector<AnimationClip*> wantedClips_;
  std::vector<LegacyClipState> states_;
  SkeletonBinding skeleton_;
  AnimationEventQueue events_;
  std::vector<std::string> reported_;
  int playing_ = -1;
};

}  // namespace engine
