// Registration of the post-processing effect kinds, so profiles in content
// can name them.
#include "engine/core/TypeRegistry.h"
#include "engine/render/AnalogueNoise.h"
#include "engine/render/ColourBleed.h"
#include "engine/render/TapeRewind.h"
#include "engine/render/TelevisionEffect.h"
#include "engine/render/Vignette.h"

namespace engine {
namespace {

// Registration happens as these namespace-scope objects are constructed, so nothing has to call
// into this code. Within one source file they are constructed top to bottom, which puts the base
// type ahead of the kinds that name it as their parent.
const TypeRegistration<PostProcessEffectSettings, Object> settingsType(
    "PostProcessEffectSettings", [](auto& t) { t.field("enabled", &PostProcessEffectSettings::enabled); });
// Lists just its own field; `enabled` is registered once, on the base type.
const TypeRegistration<Vignette, PostProcessEffectSettings> vignetteType(
    "Vignette", [](auto& t) { t.field("amount", &Vignette::amount); });
const TypeRegistration<TapeRewind, PostProcessEffectSettings> tapeRewindType("TapeRewind");
const TypeRegistration<AnalogueNoise, PostProcessEffectSettings> analogueNoiseType("AnalogueNoise");
const TypeRegistration<ColourBleed, PostProcessEffectSettings> colourBleedType(
    "ColourBleed", [](auto& t) { t.field("amount", &ColourBleed::amount); });
const TypeRegistration<TelevisionEffect, PostProcessEffectSettings> televisionType("TelevisionEffect");

}  // namespace
}  // namespace engine
