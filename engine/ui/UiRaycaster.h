#pragma once
// The hit test of the event system (EventSystem.h): which live graphics a
// screen point falls on, top-most first.
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/UiRaycastHit.h"

namespace engine {

class Graphic;

class UiRaycaster {
 public:
  static std::vector<UiRaycastHit> raycastAll(const std::vector<Graphic*>& graphics, Vec2 screenPoint);
};

}  // namespace engine
