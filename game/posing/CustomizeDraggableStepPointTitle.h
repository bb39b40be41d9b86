#pragma once
// Placed on a draggable step point: the tutorial box shows `title` instead
// of the point's own helper text.
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class CustomizeDraggableStepPointTitle : public engine::Behaviour {
 public:
  std::string title;
};

}  // namespace vandoly
