#pragma once
// Completes a guide point by itself ten frames after activation, giving the
// point's own circle and IK time to settle first.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class GuidePoint;

class AutocompleteGuidePoint : public engine::Behaviour {
 public:
  static constexpr int kFramesToWait = 10;

  engine::Ref<GuidePoint> guidePoint;
  float duration = 1.0f;
  bool afterShortDelay = true;

  void onActivate() override;

 private:
  engine::Routine doAutocomplete();
};

}  // namespace vandoly
