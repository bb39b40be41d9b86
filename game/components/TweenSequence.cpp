/*
 * Collects the tween components on the own object and its direct children and appends what each
 * one builds to a new sequence. Nested sequences are built by the same getTween() call, so a mark
 * on each instance stops two of them from collecting each other for ever. The handle kept from the
 * last build is what onDeactivate() kills.
 */
#include "game/components/TweenSequence.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/components/TweenDelay.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenSequence, TweenBehavior> registration("TweenSequence", [](auto& t) {
  t.field("loop", &TweenSequence::loop)
      .field("loopCount", &TweenSequence::loopCount)
      .field("updateType", &TweenSequence::updateType)
      .field("autoDisableWhenDone", &TweenSequence::autoDisableWhenDone)
      .field("killTweenWhenDisabled", &TweenSequence::killTweenWhenDisabled);
});

// Clears the building mark however the build ends.
class BuildingMark {
 public:
  explicit BuildingMark(bool& mark) : mark_(mark) { mark_ = true; }
  ~BuildingMark() { mark_ = false; }
  BuildingMark(const BuildingMark&) = delete;
  BuildingMark& operator=(const BuildingMark&) = delete;

 private:
  bool& mark_;
};

}  // namespace

engine::Tween* TweenSequence::getTween() {
  // Set before any part is built. With A and B on one object, A calls B's getTween(), B finds A
  // marked and leaves it out, and the recursion ends.
  const BuildingMark mark(building_);
  std::vector<TweenBehavior*> parts;
  TransformUtils::findAll<TweenBehavior>(transform(), parts, 1);
  engine::Sequence& sequence = engine::Tweens::sequence();
  for (TweenBehavior* part : parts) {
    if (part == this) continue;
    if (auto* delay = dynamic_cast<TweenDelay*>(part)) {
      sequence.appendInterval(delay->duration);
      continue;
    }
    if (auto* nested = dynamic_cast<TweenSequence*>(part); nested && nested->building_) {
      engine::Log::error("TweenSequence on " + part->object().name() +
                         " is already being built: left out of the sequence that reached it again");
      continue;
    }
    // A part may return null, which adds nothing to the sequence.
    if (engine::Tween* built = part->getTween()) sequence.append(*built);
  }
  sequence.setUpdate(updateType);
  if (loop) sequence.setLoops(loopCount);
  // At the end of the last loop, so an endless sequence never switches its object off.
  if (autoDisableWhenDone)
    sequence.onComplete([own = engine::Ref<engine::SceneObject>(&object())] {
      // The callback can run long after the build, so it holds a Ref and checks that the object
      // still exists.
      if (own) own->setActive(false);
    });
  tween = sequence;
  return &sequence;
}

void TweenSequence::onDeactivate() {
  if (!killTweenWhenDisabled || !tween) return;
  tween.kill();
  tween.reset();
}

}  // namespace vandoly
