/*
 * Builds one endless colour sequence on start, with a step for each entry of colors in list order,
 * and leaves the tweens to play it without any per-frame code here.
 */
#include "game/feedback/RainbowColorEffect.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/ColorUtils.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RainbowColorEffect, engine::Behaviour> registration("RainbowColorEffect", [](auto& t) {
  t.field("colors", &RainbowColorEffect::colors).field("colorName", &RainbowColorEffect::colorName);
});

}  // namespace

std::vector<engine::Color> RainbowColorEffect::defaultColors() {
  std::vector<engine::Color> out;
  for (const char* hex : {"FF0400", "1EFF00", "04FFEE", "FF00F0", "FFFF00"}) out.push_back(ColorUtils::set(hex).get());
  return out;
}

void RainbowColorEffect::onStart() {
  auto* renderer = getComponent<engine::Renderer>();
  // A missing renderer and a renderer without a material both end as null, so one check and one
  // error line cover the two cases.
  engine::Material* material = renderer ? renderer->material() : nullptr;
  if (!material) {
    engine::Log::error("RainbowColorEffect on " + object().name() + " has no renderer material to colour");
    return;
  }
  if (colors.empty()) return;  // an endless loop of nothing would never end a frame
  engine::Sequence& cycle = engine::Tweens::sequence();
  // With the five default colours one round lasts 5 × 0.5 = 2.5 seconds. The darkening factor is
  // about 0.84, so a full channel of 1 peaks near 0.84.
  for (const engine::Color& c : colors)
    cycle.append(engine::RenderTweens::color(*material, colorName, ColorUtils::set(c).intensity(-0.25f).get(), kStepSeconds));
  cycle.setLoops(-1).setTarget(this);
}

}  // namespace vandoly
