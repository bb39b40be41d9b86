#pragma once
// Gives a line renderer `colorGradient` each time it becomes active.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/render/LineRenderer.h"

namespace vandoly {

class SetLineRendererColor : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Gradient colorGradient;

  void onActivate() override;
};

}  // namespace vandoly
