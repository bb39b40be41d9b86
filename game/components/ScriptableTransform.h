#pragma once
// Scale and height setters of its own transform, for listener lists that
// pass one number (a slider's value, a progress).
#include "engine/core/Behaviour.h"

namespace vandoly {

class ScriptableTransform : public engine::Behaviour {
 public:
  void setScaleY(float s);
  void setScale(float s);
  void addScale(float s);
  // World height.
  void setPositionY(float y);
  void addPositionY(float y);
};

}  // namespace vandoly
