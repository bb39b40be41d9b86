#pragma once
// The World owns the loaded scenes and the clock and runs frames. One call of
// `step` runs one frame in this order:
//
//   Input hooks
//   fixed steps, each: onFixedUpdate, PhysicsStep, PhysicsContacts, AfterPhysicsStep
//   onUpdate, AfterUpdate (routines waiting seconds, frames, conditions; delayed calls)
//   Tweens, Animation, RootMotion, IK, Puppet
//   onLateUpdate, LateTweens, Render, EndOfFrame (routines waiting for the end of the frame)
//   pending destruction
//
// onStart runs for newly live behaviours before the fixed steps and again
// before onUpdate. Headless frames are `clock().frameTime` long (1/60 s) and
// fully deterministic.
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneHost.h"
#include "engine/runtime/Time.h"

namespace engine {

enum class FramePhase {
  Input,
  PhysicsStep,
  PhysicsContacts,
  AfterPhysicsStep,
  AfterUpdate,
  Tweens,
  Animation,
  RootMotion,
  IK,
  Puppet,
  LateTweens,
  Render,
  EndOfFrame,
  Count
};

// A module's per-world state (physics world, routine scheduler, tweens...),
// created on first use with `World::system<T>()`.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Called when an object stops being active or a component dies, so systems
  // can drop what they hold for it.
  virtual void objectDeactivated(SceneObject&) {}
  virtual void componentDestroyed(Component&) {}
};

class World : public SceneHost {
 public:
  World();
  ~World() override;

  static World* current();
  // The current World; throws std::logic_error "<who>: no World is running".
  static World& running(const char* who);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }

  // One frame of `clock().frameTime`, or of `dt` seconds of real time.
  void step();
  void step(float dt);
  void stepFrames(int frames);
  // Frames of frameTime until at least `seconds` of real time have passed.
  void stepSeconds(float seconds);

  template <typename S>
  S& system() {
    auto it = systems_.find(typeid(S));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    auto made = std::make_unique<S>(*this);
    S& ref = *made;
    systemOrder_.push_back(made.get());
    systems_.emplace(typeid(S), std::move(made));
    return ref;
  }
  // The current World's system S, made on first use; null outside any World.
  template <typename S>
  static S* currentSystem() {
    World* world = current();
    return world ? &world->system<S>() : nullptr;
  }
  // The current World's system S when it already exists.
  template <typename S>
  static S* existingSystem() {
    World* world = current();
    return world ? world->findSystem<S>() : nullptr;
  }

  template <typename S>
  S* findSystem() const {
    auto it = systems_.find(typeid(S));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Hooks run in registration order within their phase.
  int addHook(FramePhase phase, std::function<void()> hook);
  void removeHook(int id);

  // SceneHost
  void behaviourBecameLive(Behaviour& b) override;
  void behaviourStoppedLive(Behaviour& b) override;
  void objectDeactivated(SceneObject& o) override;
  void componentDestroyed(Component& c) override;
  void queueDestroy(Object& target, float delaySeconds) override;

 private:
  static constexpr int kRemovedHook = 0;
  struct Hook {
    int id;  // kRemovedHook once removed during a walk
    std::function<void()> fn;
  };
  struct PendingDestroy {
    std::weak_ptr<const void> lifetime;
    Object* target;
    double dueTime;
  };
  enum class Callback { FixedUpdate, Update, LateUpdate };

  void advanceClock(float dt);
  void runHooks(FramePhase phase);
  void dropRemovedHooks();
  void runStarts();
  void runBehaviours(Callback callback);
  void runFixedSteps();
  void destroyDue();
  void compactLive();

  Clock clock_;
  // Live behaviours per frame callback, only those that override it; null
  // where one stopped being live, compacted at the end of the frame.
  std::vector<Behaviour*> live_[3];
  size_t liveHoles_ = 0;
  std::vector<Ref<Behaviour>> toStart_;
  std::vector<PendingDestroy> pendingDestroy_;
  // Per phase; a deque, so adding a hook never moves one that is running.
  std::vector<std::deque<Hook>> hooks_;
  int nextHookId_ = 1;
  int hookWalks_ = 0;
  bool hooksRemoved_ = false;
  std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
  std::vector<WorldSystem*> systemOrder_;
  World* previous_ = nullptr;
};

}  // namespace engine
