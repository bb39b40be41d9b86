#pragma once
// Base of one post-processing effect's settings inside a profile. Every
// effect has an on/off switch; the kinds add their own values. Headless
// nothing is drawn: the settings are what the game switches and tweens.
#include "engine/core/Object.h"

namespace engine {

class PostProcessEffectSettings : public Object {
 public:
  bool enabled = true;

 protected:
  PostProcessEffectSettings() = default;
};

}  // namespace engine
