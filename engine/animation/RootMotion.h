#pragma once
// Root motion: how far a clip's root curves carry the character between two
// playback times, as a move and a turn in the character's own space (the
// space it faced at the earlier time). Applying a delta to an object:
//   position += rotation * delta.position;  rotation = rotation * delta.rotation
#include "engine/animation/AnimationClip.h"

namespace engine {

struct RootMotionDelta {
  Vec3 position{0.0f};
  Quat rotation = identityRotation();

  // This delta, then `after`.
  RootMotionDelta then(const RootMotionDelta& after) const;
  RootMotionDelta inverse() const;
};

// The motion from normalised time `from` to `to` (unwrapped; `to` may be
// before `from`). On a looping state every completed loop adds the clip's
// whole motion; a state that does not loop stops at its ends. Cost: a few
// key lookups per loop crossed, at most 64 loops counted.
RootMotionDelta rootMotionBetween(const AnimationClip& clip, float from, float to, bool looping);

// Mixes b into a by weight w (0..1).
RootMotionDelta blend(const RootMotionDelta& a, const RootMotionDelta& b, float w);

}  // namespace engine
