#pragma once
// The HUD's continue button slides in from the right edge by the width of
// its text plus `offsetX`, and slides again whenever its localised text
// changes (a language switch), so a longer word is never cut off.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"

namespace vandoly {

class ContinueButton : public engine::Behaviour {
 public:
  static constexpr float kRolloutDuration = 0.5f;

  engine::Ref<engine::Text> text;  // carries the localising component
  engine::TweenHandle rolloutTween;
  float offsetX = 0.0f;

  void onStart() override;
  // The text hook hides the frame hook by name on purpose; clang warns.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  void onUpdate(std::string localizedText);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  engine::Routine doRollout();
  float calculateTargetAnchoredX();
};

}  // namespace vandoly
