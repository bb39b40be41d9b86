#pragma once
// Tweens of a ragdoll puppet's weights. Each tween targets the puppet, so
// killing the puppet's tweens by target stops them, and it dies with it.
#include "engine/puppet/RagdollPuppet.h"
#include "engine/tween/Tweener.h"

namespace vandoly {

class PuppetUtils {
 public:
  static engine::Tweener<float>& DOMappingWeight(engine::RagdollPuppet& target, float endValue, float duration);
  static engine::Tweener<float>& DOPinWeight(engine::RagdollPuppet& target, float endValue, float duration);
  static engine::Tweener<float>& DOMuscleWeight(engine::RagdollPuppet& target, float endValue, float duration);
};

}  // namespace vandoly
