/*
 * Keeps a bar's vertical scale in step with its two factors: both setters store their value and
 * then rescale.
 */
#include "game/ui/AudioBar.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<AudioBar, engine::Behaviour> registration("AudioBar", [](auto& t) {
  t.field("image", &AudioBar::image)
      .field("height", &AudioBar::height)
      .field("heightScaleMultiplier", &AudioBar::heightScaleMultiplier)
      .operation("Height", &AudioBar::setHeight);
});

}  // namespace

void AudioBar::setHeight(float value) {
  height = value;
  refreshScale();
}

void AudioBar::setHeightScaleMultiplier(float m) {
  heightScaleMultiplier = m;
  refreshScale();
}

// A height of 0.5 with a multiplier of 1.2 gives a Y scale of 0.6.
void AudioBar::refreshScale() { transform().setLocalScale({1.0f, height * heightScaleMultiplier, 1.0f}); }

}  // namespace vandoly
