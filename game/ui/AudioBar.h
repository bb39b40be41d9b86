#pragma once
// One bar of the HUD's music bars: its height is a band value of the music's
// spectrum (bound in content from the analyser to `Height`), and it stands
// as tall as height x heightScaleMultiplier.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace vandoly {

class AudioBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  float height = 0.0f;  // the analyser's band value
  float heightScaleMultiplier = 1.0f;

  float Height() const { return height; }
  void setHeight(float value);
  void setHeightScaleMultiplier(float m);
  // Local scale (1, height x multiplier, 1).
  void refreshScale();
};

}  // namespace vandoly
