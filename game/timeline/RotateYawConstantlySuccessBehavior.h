#pragma once
// A success that sets the camera circling the scene: it adds a
// RotateYawConstantly of `speed` degrees per second to its own object.
#include "game/timeline/PlayerSuccessBehavior.h"

namespace vandoly {

class RotateYawConstantlySuccessBehavior : public PlayerSuccessBehavior {
 public:
  float speed = 0.0f;  // degrees per second

  void succeed(Character& player) override;
};

}  // namespace vandoly
