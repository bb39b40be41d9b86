#pragma once
// One tween of the tweening library described by editor-set fields, so that
// designers animate world objects and canvas elements without code. Every
// getTween() builds a new tween, which plays on its own unless the caller
// puts it in a sequence (TweenSequence). With runOnEnable, each activation
// builds one and leaves it to play; deactivating the component never stops
// a tween it built.
//
// The moving, turning and scaling members read their offset, goal, angles or
// scale from the component's own object: the designer places and poses that
// object to give them.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vandoly {

class TweenBehavior : public engine::Behaviour {
 public:
  bool runOnEnable = false;

  // None when there is nothing to tween (a pause, or no target to tween).
  virtual engine::Tween* getTween() = 0;

  void onActivate() override;

 protected:
  // Logs that the tween has no target and gives none.
  engine::Tween* noTarget() const;
};

}  // namespace vandoly
