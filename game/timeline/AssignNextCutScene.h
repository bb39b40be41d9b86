#pragma once
// Rewires the chain when it activates: `delay` seconds later previous.next
// becomes `next` (at once with delay 0). With
// requireDynamicCutSceneSkipFeature it does so only while the stored
// setting dynamicCutSceneSkip is on; otherwise the authored link stays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class CutScene;

class AssignNextCutScene : public engine::Behaviour {
 public:
  engine::Ref<CutScene> previous;
  engine::Ref<CutScene> next;
  bool requireDynamicCutSceneSkipFeature = true;
  float delay = 0.0f;  // seconds

  void onActivate() override;

 private:
  engine::Routine doAssignAfterDelay();
  void assign();
};

}  // namespace vandoly
