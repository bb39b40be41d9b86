#pragma once
// Content that can be generated and cleared: level lists, pose caches,
// level geometry. Derived generators read clearOnGenerate.
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace vandoly {

class Generator : public engine::Behaviour {
 public:
  bool clearOnGenerate = false;

  virtual void generate() = 0;
  virtual void clearGenerated() {}
  void clearGenerated(engine::Transform&) {}
};

}  // namespace vandoly
