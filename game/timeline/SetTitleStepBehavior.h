#pragma once
// Shows the HUD title of the SetTitle on its object while its step point is on.
#include "engine/core/Ref.h"
#include "game/timeline/CustomStepBehavior.h"

namespace vandoly {

class SetTitle;

class SetTitleStepBehavior : public CustomStepBehavior {
 public:
  engine::Ref<SetTitle> setTitle;  // on the same object, taken on creation

  void onCreate() override;
  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;
};

}  // namespace vandoly
