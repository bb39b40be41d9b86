/*
 * Builds an animation record from a clip by adding a component to the same object and copying the
 * clip and fade settings into it. Each successful call adds another record, so a caller wanting
 * just one must keep the result.
 */
#include "game/timeline/PoseMetaData.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/Step.h"

namespace vandoly {

AnimationMetaData* PoseMetaData::createMetaData(bool allowCreating) {
  if (!allowCreating) return nullptr;
  if (!clip) {
    engine::Log::error("PoseMetaData on \"" + object().name() + "\" has no clip: give it one, or use an AnimationMetaData");
    return nullptr;
  }
  auto* record = object().addComponent<AnimationMetaData>();
  record->clip = clip;
  record->duration = clip->length;
  record->useTimeWeight = false;
  record->fadeDuration = fadeDuration;
  record->fadeUsingRealtime = fadeUsingRealtime;
  // Replaces both values set above; an override of 0 counts as none, giving 1 s.
  if (clip->length == 0.0f) {
    const Step* step = TransformUtils::findParent<Step>(&transform(), true);
    const float stillDuration = step && step->overrideDuration != 0.0f ? step->overrideDuration : 1.0f;
    record->duration = stillDuration;
    record->fadeDuration = stillDuration;
  }
  record->animationName = clip->name;
  return record;
}

}  // namespace vandoly
