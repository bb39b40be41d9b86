#pragma once
// A still pose clip from which a step makes its animation record at run time
// (Step::getAnimationMetaData): lighter to author than a full record.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class AnimationMetaData;

class PoseMetaData : public engine::Behaviour {
 public:
  engine::Ref<engine::AnimationClip> clip;
  float fadeDuration = 0.25f;  // seconds
  bool fadeUsingRealtime = false;

  // None without allowCreating. Otherwise a new record on this object that
  // plays the clip; a zero-length clip (a still pose) lasts the enclosing
  // step's duration override, or 1 s without one, and fades in over all of it.
  // A missing clip is logged and gives none.
  AnimationMetaData* createMetaData(bool allowCreating);
};

}  // namespace vandoly
