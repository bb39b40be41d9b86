#pragma once
// A speaker's progress-bar bubble: the bar follows a progress provider of
// the level, shown `delayBeforeShowing` seconds after the component goes live
// and taken away quickly when it stops.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/runtime/Routine.h"
#include "game/ui/LocalizedStringComponent.h"

namespace vandoly {

class ProgressProvider;

class ProgressBarSpeechBubble : public LocalizedStringComponent {
 public:
  float delayBeforeShowing = 0.0f;
  std::string title;  // the fallback text
  engine::Ref<ProgressProvider> progressProvider;
  engine::Color color = engine::Color::white;
  engine::RoutineHandle showRoutine;

  std::string getLocalizationFallbackString() override { return title; }
  void onActivate() override;
  void onDeactivate() override;

 private:
  engine::Routine doShow();
};

}  // namespace vandoly
