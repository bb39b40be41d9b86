/*
 * Plays a colour fade inside a level, then fires a listener list. Activation instantiates the game
 * manager's transition template, puts this component's colour and durations on the instance and
 * starts it with a function that makes a routine. That routine waits one frame and then invokes
 * `action`, provided the component still exists.
 */
#include "game/ui/TransitionFade.h"

#include "engine/core/Instantiate.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/flow/GameManager.h"
#include "game/ui/UITransition.h"

namespace vandoly {

namespace {

// Runs on the transition, which may outlive this component.
engine::Routine invokeAfterAFrame(engine::Ref<TransitionFade> fade) {
  co_await engine::nextFrame();
  if (fade) fade->action.invoke();
}

}  // namespace

void TransitionFade::onActivate() {
  GameManager* manager = GameManager::Instance.get();
  if (!manager || !manager->gameTransition) {
    engine::Log::warning("TransitionFade " + object().name() + ": no transition template to play");
    return;
  }
  UITransition* fade = engine::instantiate(*manager->gameTransition);
  if (!fade) return;
  // The settings go on the instance before transition() is called, so the shared template keeps
  // its own values.
  fade->color = color;
  fade->transitionInDuration = transitionInDuration;
  fade->transitionOutDuration = transitionOutDuration;
  engine::Ref<TransitionFade> self = this;
  // The lambda is not a coroutine itself: it passes the Ref by value into the coroutine's frame,
  // so the routine does not depend on the closure's lifetime.
  fade->transition([self] { return invokeAfterAFrame(self); });
}

namespace {

const engine::TypeRegistration<TransitionFade, engine::Behaviour> registration("TransitionFade", [](auto& t) {
  t.field("action", &TransitionFade::action)
      .field("color", &TransitionFade::color)
      .field("transitionInDuration", &TransitionFade::transitionInDuration)
      .field("transitionOutDuration", &TransitionFade::transitionOutDuration);
});

}  // namespace
}  // namespace vandoly
