#pragma once
// Frames every character of the enclosing level: the objects of its active
// animators, on the level and up to five levels below it, in search order,
// after the kept targets with keepExistingTargets. Runs on activation.
#include "engine/core/Behaviour.h"

namespace vandoly {

class AssignAllActiveAnimatorsToCameraMultiTarget : public engine::Behaviour {
 public:
  static constexpr int kCharacterDepth = 5;

  bool keepExistingTargets = false;

  void onActivate() override;
};

}  // namespace vandoly
