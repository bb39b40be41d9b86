/*
 * Turns an intensity into one to three camera shakes when the step goes on; going off does
 * nothing.
 */
#include "game/timeline/ShakeCameraStepBehavior.h"

#include <string>

#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void ShakeCameraStepBehavior::handleActiveStateChange(bool isActive) {
  if (!isActive) return;
  // Stays 0 for a value outside the enum cases, which is then logged and ignored.
  int shakes = 0;
  switch (intensity) {
    case ShakeIntensity::Normal: shakes = 1; break;
    case ShakeIntensity::Strong: shakes = 2; break;
    case ShakeIntensity::VeryStrong: shakes = 3; break;
  }
  if (shakes == 0) {
    engine::Log::error("ShakeCameraStepBehavior \"" + object().name() + "\": unknown intensity " +
                       std::to_string(static_cast<int>(intensity)));
    return;
  }
  StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  // The shakes are requested in one go, without a pause: Strong makes two calls. Without a level
  // above, the parent passed is null.
  for (int i = 0; i < shakes; ++i) CharacterTemplates::shakeCamera(level ? &level->transform() : nullptr);
}

}  // namespace vandoly
