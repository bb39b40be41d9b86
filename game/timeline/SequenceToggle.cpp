/*
 * Builds one tween sequence on start that alternates waits and toggles, so the schedule runs
 * without any per-frame code here.
 */
#include "game/timeline/SequenceToggle.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace vandoly {

void SequenceToggle::onStart() {
  // The shortest list bounds the loop, which keeps all three lookups in range.
  const size_t count = std::min({components.size(), enabledState.size(), delays.size()});
  if (count < components.size())
    engine::Log::error("SequenceToggle \"" + object().name() + "\": " + std::to_string(components.size()) +
                       " components but " + std::to_string(enabledState.size()) + " states and " +
                       std::to_string(delays.size()) + " delays; only the first " + std::to_string(count) +
                       " are toggled");
  engine::Sequence& sequence = engine::Tweens::sequence();
  for (size_t i = 0; i < count; ++i) {
    // Delays add up: 1 and 2 seconds toggle at 1 and 3.
    sequence.appendInterval(delays[i]);
    sequence.appendCallback([component = components[i], on = enabledState[i]] {
      // Checked when the callback fires, since the component may be gone by then.
      if (component) component->setEnabled(on);
    });
  }
  sequence.setTarget(this);
  if (loop) sequence.setLoops(-1);
}

}  // namespace vandoly
