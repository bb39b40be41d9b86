#pragma once
// Calls its listeners once, in the first frame its guide point is completed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class GuidePoint;

class TriggerEventOnGuidePointAutocompleted : public engine::Behaviour {
 public:
  engine::ListenerList<> listeners;
  engine::Ref<GuidePoint> guidePoint;
  bool notified = false;

  void onUpdate() override;
};

}  // namespace vandoly
