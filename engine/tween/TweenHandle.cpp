/*
 * Forwards calls to the held tween through get(), which yields it only while it is active, so
 * control calls on an empty handle or a dead tween do nothing.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

Tween* TweenHandle::get() const {
  Tween* t = tween_.get();
  return t && t->isActive() ? t : nullptr;
}

bool TweenHandle::isActive() const { return get() != nullptr; }
bool TweenHandle::isPlaying() const { return get() && get()->isPlaying(); }
// Bypasses get(): a tween that completed and died is inactive, yet reports completion until it is
// freed.
bool TweenHandle::isComplete() const {
  Tween* t = tween_.get();
  return t && t->isComplete();
}
float TweenHandle::elapsed() const { return get() ? get()->elapsed() : 0.0f; }

void TweenHandle::kill(bool complete) {
  if (Tween* t = get()) t->kill(complete);
}
void TweenHandle::complete() {
  if (Tween* t = get()) t->complete();
}
void TweenHandle::pause() {
  if (Tween* t = get()) t->pause();
}
void TweenHandle::play() {
  if (Tween* t = get()) t->play();
}
void TweenHandle::restart() {
  if (Tween* t = get()) t->restart();
}

}  // namespace engine
