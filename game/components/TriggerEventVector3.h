#pragma once
// Keeps a vector whose height setY changes (from a slider, an eased value)
// and hands vector + offset to its listeners on every change.
#include "engine/core/Behaviour.h"
#include "game/components/EventTypes.h"

namespace vandoly {

class TriggerEventVector3 : public engine::Behaviour {
 public:
  EventVector3 listeners;
  engine::Vec3 vector{0.0f};
  engine::Vec3 offset{0.0f};

  void setY(float y);
};

}  // namespace vandoly
