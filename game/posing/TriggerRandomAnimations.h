#pragma once
// An idle character that fidgets: while its object is active it plays one of
// its animations at random through a trigger, returns to "CombatIdle" when
// the clip has played, waits a random pause and picks again. Deactivating
// the object stops the cycle.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/ListenerList.h"
#include "engine/tween/TweenHandle.h"
#include "game/common/RangedFloat.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class TriggerRandomAnimations : public engine::Behaviour {
 public:
  static constexpr const char* kReturnTrigger = "CombatIdle";
  static constexpr const char* kEmptyListWarning = "has no animations to pick from; it plays nothing";

  struct RandomAnimation {
    std::string animationName;  // the clip whose length the animation lasts
    std::string triggerName;
    RangedFloat delayBeforeNext;  // seconds of pause after it, drawn uniformly
    float duration = 0.0f;        // seconds; the clip's length, taken on activation

    static void describe(engine::RecordBuilder<RandomAnimation>& r) {
      r.field("animationName", &RandomAnimation::animationName)
          .field("triggerName", &RandomAnimation::triggerName)
          .field("delayBeforeNext", &RandomAnimation::delayBeforeNext)
          .field("duration", &RandomAnimation::duration);
    }
  };

  std::vector<RandomAnimation> animations;
  engine::Ref<engine::Animator> animator;
  engine::ListenerList<> animationPlayedListeners;
  engine::TweenHandle tween;  // the running cycle

  void onActivate() override;
  void onDeactivate() override;

 private:
  void playNext();
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
