#pragma once
// Rewires the chain when it activates (after the end of that frame with
// waitForEndOfFrame): previous.next becomes `next`, and with
// advanceImmediately `previous` advances to it at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class CutScene;

class SetNextCutScene : public engine::Behaviour {
 public:
  engine::Ref<CutScene> previous;
  engine::Ref<CutScene> next;
  bool advanceImmediately = false;
  bool waitForEndOfFrame = false;

  void onActivate() override;

 private:
  engine::Routine doSetAtEndOfFrame();
  void setNext();
};

}  // namespace vandoly
