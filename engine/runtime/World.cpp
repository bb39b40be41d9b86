/*
 * Runs the frames of one World: a step moves the clock, then calls starts, fixed steps, behaviour
 * callbacks and hooks in a set order, and ends with the destructions that are due. Those calls may
 * add or remove behaviours and hooks, so walks fix their length beforehand, removals leave an
 * empty slot or a mark, and the lists are closed up later. The Time functions read the clock of
 * the current World, which the constructor sets and the destructor hands back to the one before.
 */
#include "engine/runtime/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CallGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

World*& currentWorld() {
  static World* world = nullptr;
  return world;
}

}  // namespace

World::World() : hooks_(static_cast<size_t>(FramePhase::Count)), previous_(currentWorld()) { currentWorld() = this; }

// Scenes go while the systems still exist, since componentDestroyed reaches them through the plain
// pointers in systemOrder_. Systems go before the members do, because one like RoutineScheduler
// removes its hooks from this World in its destructor.
World::~World() {
  unloadAllScenes();
  systems_.clear();
  if (currentWorld() == this) currentWorld() = previous_;
}

World* World::current() { return currentWorld(); }

World& World::running(const char* who) {
  if (World* world = currentWorld()) return *world;
  throw std::logic_error(std::string(who) + ": no World is running");
}

void World::step() { step(clock_.frameTime); }

void World::step(float dt) {
  advanceClock(dt);
  runHooks(FramePhase::Input);
  runStarts();
  runFixedSteps();
  // Behaviours that became live during the fixed steps start here and so still get this frame's
  // onUpdate.
  runStarts();
  runBehaviours(Callback::Update);
  runHooks(FramePhase::AfterUpdate);
  runHooks(FramePhase::Tweens);
  runHooks(FramePhase::Animation);
  runHooks(FramePhase::RootMotion);
  runHooks(FramePhase::IK);
  runHooks(FramePhase::Puppet);
  runBehaviours(Callback::LateUpdate);
  runHooks(FramePhase::LateTweens);
  runHooks(FramePhase::Render);
  runHooks(FramePhase::EndOfFrame);
  destroyDue();
  // Follows destroyDue, so that slots emptied by destruction are closed in the same frame.
  compactLive();
}

void World::stepFrames(int frames) {
  for (int i = 0; i < frames; ++i) step();
}

void World::stepSeconds(float seconds) {
  // The small margin keeps a clock that is a rounding error short of the end from running one more
  // frame.
  double end = clock_.realTime + seconds - 1e-9;
  while (clock_.realTime < end) step();
}

void World::advanceClock(float dt) {
  clock_.unscaledDeltaTime = dt;
  clock_.realTime += dt;
  // The cut comes before the scale and spares real time: a dt of 0.5 at scale 0.5 adds 0.5 to
  // realTime but only 1/6 to time.
  clock_.deltaTime = std::min(dt, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  ++clock_.frameCount;
}

void World::runFixedSteps() {
  // A small tolerance keeps 0.02 s steps from slipping a frame to rounding.
  const double step = clock_.fixedDeltaTime;
  // With frames of 1/60 s, the first reaches 0.0167 and runs no step, the second reaches 0.0333
  // and runs one. What is left over stays in the gap between the two clocks.
  while (clock_.fixedTime + step <= clock_.time + 1e-7) {
    clock_.fixedTime += step;
    clock_.inFixedStep = true;
    runBehaviours(Callback::FixedUpdate);
    runHooks(FramePhase::PhysicsStep);
    runHooks(FramePhase::PhysicsContacts);
    runHooks(FramePhase::AfterPhysicsStep);
    clock_.inFixedStep = false;
  }
}

int World::addHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_[static_cast<size_t>(phase)].push_back(Hook{id, std::move(hook)});
  return id;
}

void World::removeHook(int id) {
  for (auto& list : hooks_) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Hook& h) { return h.id == id; });
    if (it == list.end()) continue;
    // A walk may be inside this very hook: leave it in place, unrun, until the walk ends.
    if (hookWalks_ > 0) {
      it->id = kRemovedHook;
      hooksRemoved_ = true;
    } else {
      list.erase(it);
    }
    return;
  }
}

void World::runHooks(FramePhase phase) {
  auto& list = hooks_[static_cast<size_t>(phase)];
  // Hooks added meanwhile first run next frame.
  const size_t count = list.size();
  // Counting down in a destructor keeps the count right when a hook throws. Walks can nest, and
  // only the end of the outermost one may erase.
  struct Walk {
    World& world;
    explicit Walk(World& w) : world(w) { ++world.hookWalks_; }
    ~Walk() {
      if (--world.hookWalks_ == 0 && world.hooksRemoved_) world.dropRemovedHooks();
    }
  } walk{*this};
  for (size_t i = 0; i < count; ++i)
    if (list[i].id != kRemovedHook) list[i].fn();
}

void World::dropRemovedHooks() {
  // Sweeps every phase, since a hook may have removed one from a phase other than its own.
  for (auto& list : hooks_) std::erase_if(list, [](const Hook& h) { return h.id == kRemovedHook; });
  hooksRemoved_ = false;
}

void World::runStarts() {
  // An onStart may make more behaviours live; they land in the emptied list and start in the next
  // round of this loop.
  while (!toStart_.empty()) {
    std::vector<Ref<Behaviour>> batch;
    batch.swap(toStart_);
    for (Ref<Behaviour>& b : batch) {
      // Skips a behaviour queued twice, and one that stopped being live, which is queued again
      // when it next becomes live.
      if (!b || b->started_ || !b->inFrameLists_) continue;
      // Set before the call, so an onStart that throws is not tried again.
      b->started_ = true;
      guardedCall(b, [&] { b->onStart(); });
    }
  }
}

void World::runBehaviours(Callback callback) {
  std::vector<Behaviour*>& list = live_[static_cast<size_t>(callback)];
  const size_t count = list.size();
  // The hottest walk of the frame: one guard around the whole loop, which
  // resumes after the behaviour that threw. A behaviour still in its slot is
  // alive; one that left it during its call is not named.
  size_t i = 0;
  while (i < count) {
    try {
      for (; i < count; ++i) {
        Behaviour* b = list[i];
        // One not started yet became live after the last runStarts and waits for the next.
        if (!b || !b->started_) continue;
        switch (callback) {
          case Callback::FixedUpdate: b->onFixedUpdate(); break;
          case Callback::Update: b->onUpdate(); break;
          case Callback::LateUpdate: b->onLateUpdate(); break;
        }
      }
    } catch (...) {
      CallGuard::handleCurrentException(list[i]);
      // The throw skipped the loop's own increment; without this one the same behaviour would be
      // called again.
      ++i;
    }
  }
}

void World::compactLive() {
  if (liveHoles_ == 0) return;
  for (size_t k = 0; k < 3; ++k) {
    size_t out = 0;
    for (Behaviour* b : live_[k]) {
      if (!b) continue;
      b->frameSlots_[k] = static_cast<int>(out);
      // The write position never passes the read position, so compacting in place is sound: A,
      // null, C becomes A, C, with C's slot going from 2 to 1.
      live_[k][out++] = b;
    }
    live_[k].resize(out);
  }
  liveHoles_ = 0;
}

void World::behaviourBecameLive(Behaviour& b) {
  b.inFrameLists_ = true;
  const TypeInfo* type = TypeRegistry::instance().find(b);
  // Bit k stands for list k in Callback order, so 6 means onUpdate and onLateUpdate. A type that
  // is not registered gets all three.
  unsigned wanted = type ? type->frameCallbacks : TypeInfo::kAllFrameCallbacks;
  for (size_t k = 0; k < 3; ++k) {
    if (!(wanted & (1u << k))) continue;
    b.frameSlots_[k] = static_cast<int>(live_[k].size());
    live_[k].push_back(&b);
  }
  if (!b.started_) toStart_.emplace_back(&b);
}

void World::behaviourStoppedLive(Behaviour& b) {
  b.inFrameLists_ = false;
  for (size_t k = 0; k < 3; ++k) {
    if (b.frameSlots_[k] < 0) continue;
    // Emptied rather than erased, as a walk may be using these indices and the other behaviours
    // store theirs.
    live_[k][static_cast<size_t>(b.frameSlots_[k])] = nullptr;
    b.frameSlots_[k] = -1;
    ++liveHoles_;
  }
}

void World::objectDeactivated(SceneObject& o) {
  for (WorldSystem* s : systemOrder_) s->objectDeactivated(o);
}

void World::componentDestroyed(Component& c) {
  for (WorldSystem* s : systemOrder_) s->componentDestroyed(c);
}

void World::queueDestroy(Object& target, float delaySeconds) {
  if (delaySeconds <= 0.0f) markPendingDestroy(target);
  // The due time is in scaled seconds, and with no delay the target goes at the end of this frame.
  // The lifetime is kept to tell later whether the pointer may still be used.
  pendingDestroy_.push_back(PendingDestroy{target.lifetime(), &target, clock_.time + std::max(0.0f, delaySeconds)});
}

void World::destroyDue() {
  if (pendingDestroy_.empty()) return;
  std::vector<PendingDestroy> due;
  auto split = std::stable_partition(pendingDestroy_.begin(), pendingDestroy_.end(),
                                     [&](const PendingDestroy& p) { return p.dueTime > clock_.time + 1e-9; });
  due.assign(split, pendingDestroy_.end());
  // Taken out before anything is destroyed, because destroying may queue more; those wait for the
  // next frame's call.
  pendingDestroy_.erase(split, pendingDestroy_.end());
  for (PendingDestroy& p : due) {
    // An earlier destruction may have taken this target along, or it was queued twice; its pointer
    // must not be touched then.
    if (p.lifetime.expired()) continue;
    if (auto* o = dynamic_cast<SceneObject*>(p.target)) destroyNow(*o);
    else if (auto* c = dynamic_cast<Component*>(p.target)) destroyNow(*c);
  }
}

// ---- Time ----

namespace {
Clock& clock() {
  // Stands in when there is no World, so reads give the Clock defaults, and a value set then stays
  // on this clock and reaches no World.
  static Clock idle;
  World* w = World::current();
  return w ? w->clock() : idle;
}
}  // namespace

float Time::deltaTime() {
  const Clock& c = clock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
float Time::time() {
  const Clock& c = clock();
  // Inside a fixed step this is the step's own time, which can lag behind the frame's: 0.02 while
  // the frame is at 0.0333.
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() { return static_cast<float>(clock().realTime); }
float Time::fixedTime() { return static_cast<float>(clock().fixedTime); }
float Time::timeScale() { return clock().timeScale; }
// A negative scale becomes 0, so scaled time can stop but never run backwards.
void Time::setTimeScale(float scale) { clock().timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return clock().frameCount; }
int Time::targetFrameRate() { return clock().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { clock().targetFrameRate = fps; }
bool Time::inFixedStep() { return clock().inFixedStep; }

}  // namespace engine
