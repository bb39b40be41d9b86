#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {
  hooks_.push_back(world_.addHook(FramePhase::Tweens, [this] {
    update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
  }));
  hooks_.push_back(world_.addHook(FramePhase::Render, [this] {
    update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
  }));
  hooks_.push_back(world_.addHook(FramePhase::PhysicsStep, [this] {
    update(UpdateType::Fixed, Time::fixedDeltaTime(), Time::fixedDeltaTime());
  }));
}

TweenManager::~TweenManager() {
  for (int hook : hooks_) world_.removeHook(hook);
}

TweenManager& TweenManager::current() {
  World* world = World::current();
  if (!world) throw std::logic_error("Tweens need a running World");
  return world->system<TweenManager>();
}

std::unique_ptr<Tween> TweenManager::release(Tween& tween) {
  for (auto& slot : tweens_)
    if (slot.get() == &tween) return std::move(slot);
  return nullptr;
}

void TweenManager::advance(Tween& tween, float dt) {
  if (!settings.safeMode) {
    tween.update(dt);
    return;
  }
  try {
    tween.update(dt);
  } catch (const std::exception& e) {
    if (settings.logLevel != TweenLogLevel::None)
      Log::error(std::string("Tween stopped by an error in its setter or callback: ") + e.what());
    tween.die(false);
  }
}

void TweenManager::update(UpdateType type, float scaledDt, float unscaledDt) {
  ++updating_;
  // By index up to the count at the start: tweens made meanwhile wait for the next update.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* tween = tweens_[i].get();
    if (!tween || !tween->isActive() || tween->updateType() != type) continue;
    const float dt = (tween->isIndependentUpdate() ? unscaledDt : scaledDt) * settings.timeScale;
    advance(*tween, dt);
  }
  --updating_;
  if (updating_ == 0) compact();
}

void TweenManager::compact() {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const std::unique_ptr<Tween>& t) { return !t || !t->isActive(); }),
                tweens_.end());
}

template <typename F>
int TweenManager::forEachLive(F&& act) {
  int count = 0;
  const size_t size = tweens_.size();
  for (size_t i = 0; i < size; ++i) {
    Tween* tween = tweens_[i].get();
    if (tween && tween->isActive() && act(*tween)) ++count;
  }
  return count;
}

int TweenManager::kill(const Object* target, bool complete) {
  if (!target) return 0;
  return forEachLive([&](Tween& t) {
    if (t.target() != target) return false;
    t.kill(complete);
    return true;
  });
}

int TweenManager::kill(const TweenId& id, bool complete) {
  if (std::holds_alternative<std::monostate>(id)) return 0;
  return forEachLive([&](Tween& t) {
    if (t.id() != id) return false;
    t.kill(complete);
    return true;
  });
}

int TweenManager::killAll(bool complete) {
  return forEachLive([&](Tween& t) {
    t.kill(complete);
    return true;
  });
}

int TweenManager::complete(const Object* target) {
  if (!target) return 0;
  return forEachLive([&](Tween& t) {
    if (t.target() != target || t.loops() < 0) return false;
    t.complete();
    return true;
  });
}

int TweenManager::pause(const Object* target) {
  if (!target) return 0;
  return forEachLive([&](Tween& t) {
    if (t.target() != target || !t.isPlaying()) return false;
    t.pause();
    return true;
  });
}

int TweenManager::play(const Object* target) {
  if (!target) return 0;
  return forEachLive([&](Tween& t) {
    if (t.target() != target || t.isPlaying() || t.isComplete()) return false;
    t.play();
    return true;
  });
}

bool TweenManager::isTweening(const Object* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const std::unique_ptr<Tween>& t) { return t && t->isPlaying() && t->target() == target; });
}

std::vector<Tween*> TweenManager::tweensOf(const Object* target) const {
  std::vector<Tween*> out;
  for (auto& t : tweens_)
    if (t && t->isActive() && target && t->target() == target) out.push_back(t.get());
  return out;
}

std::vector<Tween*> TweenManager::tweensWithId(const TweenId& id) const {
  std::vector<Tween*> out;
  for (auto& t : tweens_)
    if (t && t->isActive() && !std::holds_alternative<std::monostate>(id) && t->id() == id) out.push_back(t.get());
  return out;
}

int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t && t->isActive(); }));
}

int TweenManager::playingCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t && t->isPlaying(); }));
}

}  // namespace engine
