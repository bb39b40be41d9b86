/*
 * Sorts a puppet's muscles into listed and unlisted by comparing body pointers, then hands each
 * affected one to PuppetWeightTweens::setOrTween, so a duration of 0 writes the weights within the
 * call.
 */
#include "game/posing/PuppetLimbWeights.h"

#include <algorithm>

#include "game/posing/PuppetWeightTweens.h"

namespace vandoly {

void PuppetLimbWeights::apply(engine::RagdollPuppet& puppet, const std::vector<engine::Ref<engine::Rigidbody>>& listed,
                              float listedWeight, std::optional<float> otherWeight, float duration, Getter get,
                              Setter set) {
  std::vector<engine::PuppetMuscle>& muscles = puppet.muscles();
  for (size_t i = 0; i < muscles.size(); ++i) {
    const engine::Rigidbody* body = muscles[i].rigidbody();
    // A muscle without a body counts as unlisted, so it takes otherWeight when there is one.
    const bool isListed = body && std::ranges::any_of(listed, [body](const auto& b) { return b.get() == body; });
    // With 2 of 10 muscles matched and no otherWeight, the other 8 are skipped here.
    if (!isListed && !otherWeight) continue;
    const float weight = isListed ? listedWeight : *otherWeight;
    // By index: the muscle list may move while a tween runs.
    PuppetWeightTweens::setOrTween(
        puppet, [i, get](engine::RagdollPuppet& p) { return i < p.muscles().size() ? (p.muscles()[i].*get)() : 0.0f; },
        [i, set](engine::RagdollPuppet& p, float w) {
          if (i < p.muscles().size()) (p.muscles()[i].*set)(w);
        },
        weight, duration);
  }
}

}  // namespace vandoly
