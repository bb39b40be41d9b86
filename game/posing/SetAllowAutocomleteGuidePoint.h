#pragma once
// Lets a guide point complete by itself, or forbids it, from activation on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class GuidePoint;

class SetAllowAutocomleteGuidePoint : public engine::Behaviour {
 public:
  engine::Ref<GuidePoint> guidePoint;
  bool allowAutocomplete = false;

  void onActivate() override;
};

}  // namespace vandoly
