/*
 * Plays the state named by the clip, either directly on creation or through the placeholder's
 * refresh callback. Both paths end in play(), which checks the animator and the clip.
 */
#include "game/posing/PlayAnimationByClip.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = PlayAnimationByClip;
const engine::TypeRegistration<C, engine::Behaviour> registration("PlayAnimationByClip", [](auto& t) {
  t.field("clip", &C::clip).field("placeholder", &C::placeholder).field("animator", &C::animator);
});

}  // namespace

void PlayAnimationByClip::onCreate() {
  // No play() in this branch: registering already calls OnPlaceholderRefreshed, which plays.
  if (placeholder)
    placeholder->registerListener(*this);  // tells this listener at once
  else
    play();
}

// The placeholder keeps plain pointers to its listeners.
void PlayAnimationByClip::onDestroy() {
  // Without a placeholder nothing was registered, so there is nothing to take back.
  if (!placeholder) return;
  auto& listeners = placeholder->listeners;
  listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

void PlayAnimationByClip::OnPlaceholderRefreshed() {
  // The animator must be fetched again before playing, since a refresh may have swapped the
  // target; it replaces any animator set in content.
  if (placeholder) animator = placeholder->get<engine::Animator>();
  play();
}

void PlayAnimationByClip::play() {
  if (!missing_.check(animator, *this, "animator") || !missing_.check(clip, *this, "clip")) return;
  animator->play(clip->name, 0);
}

}  // namespace vandoly
