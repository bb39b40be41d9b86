#pragma once
// An animation clip: a shared content asset ("asset:Characters/Hero/Walk")
// holding keyed tracks for bones, blend shapes and the character's root, and
// events at times. Animators, controllers and the legacy clip player read it;
// nothing writes it after loading except prepare().
//
// Content form (fields; every one optional):
//   { "name": "Walk", "length": 1.0, "frameRate": 30, "loop": true,
//     "curves": [ BoneCurve... ], "blendShapes": [ BlendShapeCurve... ],
//     "rootMotion": { "position": [...], "rotation": [...] },
//     "events": [ { "time": 0.5, "operation": "flipPage" } ] }
// (ClipCurves.h gives the form of each track.)
#include <string>
#include <vector>

#include "engine/animation/ClipCurves.h"
#include "engine/content/Asset.h"

namespace engine {

class AnimationClip : public Asset {
 public:
  std::string name;
  // Seconds; 0 means up to the last key of any track (filled by prepare()).
  // A clip with a single key has length 0: a still pose.
  float length = 0.0f;
  float frameRate = 30.0f;  // keys per second the clip was authored at
  bool loop = false;        // default wrap of states and of the legacy player
  std::vector<BoneCurve> curves;
  std::vector<BlendShapeCurve> blendShapes;
  RootMotionCurves rootMotion;
  std::vector<AnimationEvent> events;  // in time order after prepare()

  // Puts every track and the events in time order and fills `length` when it
  // is 0. Idempotent; animators and players call it when they bind the clip.
  void prepare();
  void onActivate() override { prepare(); }

  bool hasRootMotion() const { return !rootMotion.empty(); }

  // Length used to turn seconds into normalised time: never below one frame,
  // so a still pose advances like a one-frame clip.
  float timingLength() const;

  // The clip time in seconds of a normalised time (1 = one length): wrapped
  // into [0, length) when looping, clamped to [0, length] otherwise.
  float clipTime(float normalizedTime, bool looping) const;
};

}  // namespace engine
