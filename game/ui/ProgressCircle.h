#pragma once
// A radial fill showing a completion 0..1.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace vandoly {

class ProgressCircle : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;

  void setProgress(float p);
};

}  // namespace vandoly
