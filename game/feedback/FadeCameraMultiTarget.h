#pragma once
// Blends two presets by a ratio that a listener list delivers (setTime,
// clamped to 0..1): the angles, paddings and smoothing of `from` + (`to` −
// `from`) × ratio go into its working preset `current`, which is applied.
// `current` keeps a field of view of 0 (the rig's default) and no objects, so
// the rig's targets stay. Ignored while the component is disabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class CameraMultiTargetDefinition;

class FadeCameraMultiTarget : public engine::Behaviour {
 public:
  engine::Ref<CameraMultiTargetDefinition> from;
  engine::Ref<CameraMultiTargetDefinition> to;
  engine::Ref<CameraMultiTargetDefinition> current;  // added to its own object on start

  void setTime(float time);

  void onStart() override;
};

}  // namespace vandoly
