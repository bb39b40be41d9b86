#pragma once
// A crate a posed foot can land on. The first landing marks it: its step
// effect appears where the foot came down, the phone gives a medium tap and
// the placement sound plays. Later landings change nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace vandoly {

class Crate : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> stepEffect;  // template placed at the landing point
  bool steppedOn = false;                       // run-time

  void handleSteppedOn(engine::Vec3 point);
};

}  // namespace vandoly
