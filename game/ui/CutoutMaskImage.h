#pragma once
// An image that draws only outside the mask it sits in: its material is its
// own copy with the stencil test inverted.
#include "engine/ui/Image.h"

namespace vandoly {

class CutoutMaskImage : public engine::Image {
 public:
  static constexpr float kStencilNotEqual = 6.0f;

  engine::Material* materialForRendering() override;
};

}  // namespace vandoly
