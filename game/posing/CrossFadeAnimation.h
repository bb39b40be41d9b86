#pragma once
// Holds an animator between two states at a given blend: `time` 0 shows
// `from` (at fromNormalizedTime), 1 shows `to` (at toNormalizedTime), and
// anything between is that share of a cross-fade. A slider or a timeline
// calls setTime; with `fluid` the source state keeps playing under the blend
// on its own clock. Optionally an object is carried between two markers
// (children "FromOrientation" and "ToOrientation") by the same share.
//
// The animator is frozen (speed 0) while this poses it.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/Generator.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class CrossFadeAnimation : public Generator {
 public:
  static constexpr const char* kFromMarkerName = "FromOrientation";
  static constexpr const char* kToMarkerName = "ToOrientation";

  engine::Ref<engine::Animator> animator;
  std::string from;  // "" takes the state playing when first posed
  std::string to;
  float time = 0.0f;  // the blend, 0..1
  engine::Ref<engine::Transform> fromOrientationOffset;
  engine::Ref<engine::Transform> toOrientationOffset;
  float orientationSmoothTime = 0.0f;  // seconds; world space only, 0 sets at once
  engine::Ref<engine::Transform> transformToOrient;
  bool orientLocalSpace = true;
  float fromNormalizedTime = 0.0f;
  float toNormalizedTime = 0.0f;
  bool fluid = false;
  // The target state's time moves with the blend instead of staying at
  // toNormalizedTime.
  bool fadeTargetTime = false;

  int fromHash = -1;  // of "Base Layer." + from
  int toHash = -1;
  float accumulatedTime = 0.0f;        // seconds the source has played while fluid
  float fromAnimationDuration = 0.0f;  // seconds

  void onActivate() override;
  void onUpdate() override;
  void generate() override { applyBlend(); }
  void setTime(float t);

  void applyBlend();
  void applyOrientation();

 private:
  bool computeHashes();
  void findMarkers();

  bool hashesComputed_ = false;
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
