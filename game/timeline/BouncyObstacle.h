#pragma once
// Puts its object and everything below it on the "BouncyObstacle" physics
// layer on start. Its three flags are carried for content; nothing reads them.
#include "engine/core/Behaviour.h"

namespace vandoly {

class BouncyObstacle : public engine::Behaviour {
 public:
  bool bounceBack = true;
  bool stop = false;
  bool bounceBackOnlyOnce = true;

  void onStart() override;
};

}  // namespace vandoly
