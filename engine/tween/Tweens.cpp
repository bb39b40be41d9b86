/*
 * Forwards each call to the TweenManager that is current at that moment, so nothing is kept here
 * and the result depends on which manager that is. The typed overloads only fix T: make<T> builds
 * the Tweener with the manager's settings, hands its ownership to the manager and returns a
 * reference for chaining. Calls by target or id go straight to the manager and return its answer.
 */
#include "engine/tween/Tweens.h"

#include <memory>

namespace engine {

// Writes into the current manager's own settings, because settings() returns a reference; fields
// not named here keep their values.
void Tweens::init(bool recycleTweens, bool safeMode, TweenLogLevel logLevel) {
  TweenSettings& s = settings();
  s.recycleTweens = recycleTweens;
  s.safeMode = safeMode;
  s.logLevel = logLevel;
}

TweenSettings& Tweens::settings() { return TweenManager::current().settings; }

Tweener<float>& Tweens::to(Tweener<float>::Getter g, Tweener<float>::Setter s, float end, float duration) {
  return make<float>(std::move(g), std::move(s), end, duration);
}
Tweener<int>& Tweens::to(Tweener<int>::Getter g, Tweener<int>::Setter s, int end, float duration) {
  return make<int>(std::move(g), std::move(s), end, duration);
}
Tweener<Vec2>& Tweens::to(Tweener<Vec2>::Getter g, Tweener<Vec2>::Setter s, Vec2 end, float duration) {
  return make<Vec2>(std::move(g), std::move(s), end, duration);
}
Tweener<Vec3>& Tweens::to(Tweener<Vec3>::Getter g, Tweener<Vec3>::Setter s, Vec3 end, float duration) {
  return make<Vec3>(std::move(g), std::move(s), end, duration);
}
Tweener<Vec4>& Tweens::to(Tweener<Vec4>::Getter g, Tweener<Vec4>::Setter s, Vec4 end, float duration) {
  return make<Vec4>(std::move(g), std::move(s), end, duration);
}
Tweener<Color>& Tweens::to(Tweener<Color>::Getter g, Tweener<Color>::Setter s, Color end, float duration) {
  return make<Color>(std::move(g), std::move(s), end, duration);
}
Tweener<Quat>& Tweens::to(Tweener<Quat>::Getter g, Tweener<Quat>::Setter s, Quat end, float duration) {
  return make<Quat>(std::move(g), std::move(s), end, duration);
}

// Getter and setter share one heap float, which lives as long as either closure does, so the
// caller needs no variable of its own. From 0 to 10 with linear easing, the half-way update stores
// 5 and then passes 5 to onValue.
Tweener<float>& Tweens::value(float from, float to, float duration, std::function<void(float)> onValue) {
  auto current = std::make_shared<float>(from);
  Tweener<float>& t = make<float>([current] { return *current; },
                                  [current, onValue = std::move(onValue)](const float& v) {
                                    *current = v;
                                    // Calling an empty std::function throws, so a tween without a
                                    // callback just updates its number.
                                    if (onValue) onValue(v);
                                  },
                                  to, duration);
  // With an explicit start, startup() skips the getter and begins at `from`.
  t.setStartValue(from);
  return t;
}

// Unlike a Tweener, a Sequence is also given the manager itself; the manager owns it and the
// caller gets a reference.
Sequence& Tweens::sequence() {
  TweenManager& manager = TweenManager::current();
  return manager.add(std::make_unique<Sequence>(manager.settings, manager));
}

int Tweens::kill(const Object* target, bool complete) { return TweenManager::current().kill(target, complete); }
int Tweens::kill(const TweenId& id, bool complete) { return TweenManager::current().kill(id, complete); }
int Tweens::killAll(bool complete) { return TweenManager::current().killAll(complete); }
int Tweens::complete(const Object* target) { return TweenManager::current().complete(target); }
int Tweens::pause(const Object* target) { return TweenManager::current().pause(target); }
int Tweens::play(const Object* target) { return TweenManager::current().play(target); }
bool Tweens::isTweening(const Object* target) { return TweenManager::current().isTweening(target); }

// Passes UpdateType::Manual, so the manager is asked to advance that update type and no other.
void Tweens::manualUpdate(float dt, float unscaledDt) {
  TweenManager::current().update(UpdateType::Manual, dt, unscaledDt);
}

}  // namespace engine
