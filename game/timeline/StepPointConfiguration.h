#pragma once
// Base of the components beside an IK or ragdoll step point that adjust it
// while it builds its content. The point calls the hooks of its
// configurations in component order, at the stages its own kind names:
// preconfigure on creation, configure once its generated inputs are
// collected, postconfigure when the inputs are created, cleanup at a reset.
// Which configurations get which hook (enabled ones only, or all) is the
// point's own rule.
#include "engine/core/Behaviour.h"

namespace vandoly {

template <typename T>
class StepPointConfiguration : public engine::Behaviour {
 public:
  virtual void preconfigure(T& /*stepPoint*/) {}
  virtual void configure(T& /*stepPoint*/) {}
  virtual void postconfigure(T& /*stepPoint*/) {}
  virtual void cleanup(T& /*stepPoint*/) {}
};

}  // namespace vandoly
