/*
 * Advances a World's tweens from its frame hooks and acts on them by target or id. Each update
 * type has its own list, walked by index because a callback may add, release or kill tweens on the
 * way. Emptied and dead slots therefore stay in place, flagged by compactionDue_, until the
 * outermost update ends and compact() erases them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {
  hooks_.push_back(world_.addHook(
      FramePhase::Tweens, [this] { update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); }));
  hooks_.push_back(world_.addHook(FramePhase::LateTweens,
                                  [this] { update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime()); }));
  // Both clocks get the fixed step, so independence of the time scale makes no difference here.
  // Manual has no hook.
  hooks_.push_back(world_.addHook(
      FramePhase::PhysicsStep, [this] { update(UpdateType::Fixed, Time::fixedDeltaTime(), Time::fixedDeltaTime()); }));
}

TweenManager::~TweenManager() {
  for (int hook : hooks_) world_.removeHook(hook);
}

TweenManager& TweenManager::current() { return World::running("Tweens").system<TweenManager>(); }

// Moves the owner out and leaves a null slot; erasing it would shift the indexes of an update that
// may be running.
std::unique_ptr<Tween> TweenManager::release(Tween& tween) {
  for (List& list : lists_)
    for (auto& slot : list)
      if (slot.get() == &tween) {
        compactionDue_ = true;
        return std::move(slot);
      }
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
    // Dies without callbacks, so onKill does not run after the error.
    tween.die(false);
  }
}

// A callback can start another update from inside this one; the updating_ count leaves compaction
// to the outermost, so no outer loop loses its slots.
void TweenManager::update(UpdateType type, float scaledDt, float unscaledDt) {
  ++updating_;
  List& list = lists_[static_cast<size_t>(type)];
  // By index up to the count at the start: tweens made meanwhile wait for the next update.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* tween = list[i].get();
    if (!tween) continue;
    // The type was changed after the tween was added. It goes to the end of its new list and is
    // not advanced here; the null slot left behind is skipped until compaction.
    if (tween->updateType() != type) {
      lists_[static_cast<size_t>(tween->updateType())].push_back(std::move(list[i]));
      compactionDue_ = true;
      continue;
    }
    if (tween->isActive()) {
      const float dt = (tween->isIndependentUpdate() ? unscaledDt : scaledDt) * settings.timeScale;
      advance(*tween, dt);
    }
    // Tested after advancing, to catch both tweens that died just now and those killed earlier.
    if (!tween->isActive()) compactionDue_ = true;
  }
  --updating_;
  if (updating_ == 0) compact();
}

void TweenManager::compact() {
  if (!compactionDue_) return;
  compactionDue_ = false;
  for (List& list : lists_)
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const std::unique_ptr<Tween>& t) { return !t || !t->isActive(); }),
        list.end());
}

// Counts the live tweens for which act returns true. Tweens that act's callbacks append to the
// list being walked lie past the saved size and are not visited. The dead are only flagged, and
// freed when an update next compacts.
template <typename F>
int TweenManager::forEachLive(F&& act) {
  int count = 0;
  for (List& list : lists_) {
    const size_t size = list.size();
    for (size_t i = 0; i < size; ++i) {
      Tween* tween = list[i].get();
      if (tween && tween->isActive() && act(*tween)) ++count;
      if (tween && !tween->isActive()) compactionDue_ = true;
    }
  }
  return count;
}

template <typename F>
void TweenManager::visitLive(F&& visit) const {
  for (const List& list : lists_)
    for (const auto& t : list)
      if (t && t->isActive()) visit(*t);
}

int TweenManager::kill(const Object* target, bool complete) {
  // A null target would otherwise match tweens that have none or have lost theirs.
  if (!target) return 0;
  return forEachLive([&](Tween& t) {
    if (t.target() != target) return false;
    t.kill(complete);
    return true;
  });
}

int TweenManager::kill(const TweenId& id, bool complete) {
  // An unset id is monostate, so searching for it would hit every tween without an id.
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
    // Endless tweens have no end to jump to, so they are left out of the count.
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
    // Completed tweens kept alive without autoKill are not resumed or counted.
    if (t.target() != target || t.isPlaying() || t.isComplete()) return false;
    t.play();
    return true;
  });
}

bool TweenManager::isTweening(const Object* target) const {
  bool found = false;
  if (target) visitLive([&](const Tween& t) { found = found || (t.isPlaying() && t.target() == target); });
  return found;
}

std::vector<Tween*> TweenManager::tweensOf(const Object* target) const {
  std::vector<Tween*> out;
  if (target)
    visitLive([&](const Tween& t) {
      if (t.target() == target) out.push_back(const_cast<Tween*>(&t));
    });
  return out;
}

std::vector<Tween*> TweenManager::tweensWithId(const TweenId& id) const {
  std::vector<Tween*> out;
  if (!std::holds_alternative<std::monostate>(id))
    visitLive([&](const Tween& t) {
      if (t.id() == id) out.push_back(const_cast<Tween*>(&t));
    });
  return out;
}

int TweenManager::activeCount() const {
  int count = 0;
  visitLive([&](const Tween&) { ++count; });
  return count;
}

int TweenManager::playingCount() const {
  int count = 0;
  visitLive([&](const Tween& t) { count += t.isPlaying() ? 1 : 0; });
  return count;
}

}  // namespace engine
