#pragma once
// Where a step's clip fades in from: the state and phase of the previous
// step's clip and where the character stood when the fade began. Filled by
// Step::setNext for the following step, or captured from the animator on the
// first faded pose when both hashes are 0 (AnimationMetaData::calculateHashes).
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/math/Types.h"

namespace vandoly {

struct FadeFromData {
  int fromHash = 0;                   // animator state hash of the source state
  int toHash = 0;                     // animator state hash of this step's state
  float fromNormalizedTime = 0.0f;    // phase of the source clip to fade from
  float fromAnimationDuration = 0.0f; // seconds
  std::string fadeFromAnimation;      // source state name
  engine::Vec3 positionWhenStartedFading{0.0f};
  engine::Quat rotationWhenStartedFading = engine::identityRotation();

  void clearHashes() {
    fromHash = 0;
    toHash = 0;
  }

  static void describe(engine::RecordBuilder<FadeFromData>& r) {
    r.field("fromHash", &FadeFromData::fromHash)
        .field("toHash", &FadeFromData::toHash)
        .field("fromNormalizedTime", &FadeFromData::fromNormalizedTime)
        .field("fromAnimationDuration", &FadeFromData::fromAnimationDuration)
        .field("fadeFromAnimation", &FadeFromData::fadeFromAnimation)
        .field("positionWhenStartedFading", &FadeFromData::positionWhenStartedFading)
        .field("rotationWhenStartedFading", &FadeFromData::rotationWhenStartedFading);
  }
};

}  // namespace vandoly
