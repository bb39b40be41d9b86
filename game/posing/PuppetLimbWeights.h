#pragma once
// Sets or tweens one weight of every muscle of a puppet, in muscle order:
// the muscles whose body is listed get `listedWeight`, the others
// `otherWeight` (or keep theirs when `otherWeight` is empty).
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/RagdollPuppet.h"

namespace vandoly {

class PuppetLimbWeights {
 public:
  using Getter = float (engine::PuppetMuscle::*)() const;
  using Setter = void (engine::PuppetMuscle::*)(float);

  static void apply(engine::RagdollPuppet& puppet, const std::vector<engine::Ref<engine::Rigidbody>>& listed,
                    float listedWeight, std::optional<float> otherWeight, float duration, Getter get, Setter set);
};

}  // namespace vandoly
