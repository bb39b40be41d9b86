#pragma once
// Copies one preset's angles, paddings, smoothing and transition length into
// another on activation; the field of view and the object list stay, and
// nothing is applied until the preset `to` is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/feedback/CameraFraming.h"
#include "game/feedback/CameraMultiTargetDefinition.h"

namespace vandoly {

class OverrideCameraMultiTargetDefinition : public engine::Behaviour {
 public:
  engine::Ref<CameraMultiTargetDefinition> from;
  engine::Ref<CameraMultiTargetDefinition> to;

  void onActivate() override {
    if (!from || !to) return;
    CameraFraming::of(*from).applyTo(*to);
    to->smoothTransitionDuration = from->smoothTransitionDuration;
  }
};

}  // namespace vandoly
