/*
 * Builds one tween sequence that covers, holds, uncovers and destroys itself. The hold is a
 * callback that pauses the sequence and starts doAction, which plays it on when the action's
 * routine ends. The sequence is therefore stopped, not timed, while the action runs.
 */
#include "game/ui/UITransition.h"

#include "engine/core/SceneHost.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace vandoly {

void UITransition::transition(Action action) {
  image = object().getComponentInChildren<engine::Image>(true);
  engine::Sequence& sequence = engine::Tweens::sequence();
  sequence.setTarget(this);
  // Keeps its own copy of the action, since it runs after transition has returned. It pauses
  // through the tween member, which is assigned at the end of this function.
  auto holdAndAct = [this, action] {
    tween.pause();
    startRoutine(doAction(action));
  };
  auto destroySelf = [this] { engine::destroy(&object()); };
  if (image) {
    image->color = engine::Color(color.r, color.g, color.b, 0.0f);
    sequence.append(engine::UiTweens::fade(*image, color.a, transitionInDuration).setEase(engine::Ease::OutSine));
    sequence.appendCallback(holdAndAct);
    sequence.append(engine::UiTweens::fade(*image, 0.0f, transitionOutDuration));
  } else {
    engine::Log::error("UITransition " + object().name() +
                       " has no image to cover the view; running its action uncovered");
    sequence.appendInterval(transitionInDuration);
    sequence.appendCallback(holdAndAct);
    sequence.appendInterval(transitionOutDuration);
  }
  sequence.appendCallback(destroySelf);
  tween = sequence;
}

engine::Routine UITransition::doAction(Action action) {
  // An empty action is allowed: the sequence then resumes without waiting.
  if (action) co_await action();
  tween.play();
}

namespace {

const engine::TypeRegistration<UITransition, UIManager> registration("UITransition", [](auto& t) {
  t.field("transitionInDuration", &UITransition::transitionInDuration)
      .field("transitionOutDuration", &UITransition::transitionOutDuration)
      .field("color", &UITransition::color);
});

}  // namespace
}  // namespace vandoly
