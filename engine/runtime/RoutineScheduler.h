#pragma once
// Runs the routines and delayed calls of one World. Routines resume in the
// order they were started: waits on seconds, frames and conditions after
// onUpdate, waits on the physics step after each fixed step, waits on the end
// of the frame after rendering.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/runtime/World.h"

namespace engine {

struct RoutineEntry {
  RoutineScheduler* scheduler = nullptr;  // the one that runs it: waits record themselves there
  long id = 0;
  Ref<Behaviour> owner;
  SceneObject* ownerObject = nullptr;
  Component* ownerComponent = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // innermost suspended coroutine
  WaitRequest wait;
  double resumeAt = 0.0;
  long requestFrame = 0;
  long requestFixedStep = 0;
  bool requestedDuringEndOfFrame = false;
  bool running = false;
  bool stopped = false;
  bool done = false;
};

class RoutineScheduler : public WorldSystem {
 public:
  explicit RoutineScheduler(World& world);
  ~RoutineScheduler() override;

  RoutineHandle start(Behaviour& owner, Routine routine);
  void stop(const RoutineHandle& handle);
  void stopAll(const Behaviour& owner);
  size_t runningCount() const;

  // Delayed calls.
  void invoke(Behaviour& owner, std::string name, std::function<void()> fn, float delay, float rate);
  void cancelInvoke(const Behaviour& owner, const std::string* name);
  bool isInvoking(const Behaviour& owner, const std::string& name) const;

  // The routine being resumed right now; waits record themselves on it.
  static RoutineEntry* resuming();
  void recordWait(RoutineEntry& entry, WaitRequest request);

  void objectDeactivated(SceneObject& o) override;
  void componentDestroyed(Component& c) override;

 private:
  struct DelayedCall {
    Ref<Behaviour> owner;
    const SceneObject* ownerObject;
    const Component* ownerComponent;
    std::string name;
    std::function<void()> fn;
    double dueTime;
    float rate;  // < 0 for a single call
    bool cancelled = false;
    bool dead() const;
  };

  // What one object's behaviours have started, in start order, so that
  // deactivating or destroying it costs in proportion to its own work.
  struct OwnerWork {
    std::vector<RoutineEntry*> routines;
    std::vector<DelayedCall*> calls;
    long tidiedRound = 0;
  };

  // The component is a behaviour that has ever started a routine or a call.
  static bool hasScheduled(const Component& c);
  const OwnerWork* workOf(const SceneObject& object) const;
  // The object's work, made (from a kept one when there is one) if it has none.
  OwnerWork& workFor(const SceneObject& object);
  // Ends the object's routines (only those of `component` when given);
  // returns the object's work, if any.
  OwnerWork* finishOwnedBy(const SceneObject& object, const Component* component);
  void resume(RoutineEntry& entry);
  // Resumes, in start order, every routine whose wait is over in this phase.
  void resumeReady(WaitKind phase);
  void finish(RoutineEntry& entry);
  void afterUpdate();
  void runDelayedCalls();
  void prune();
  // Drops the object's finished routines and dead calls from its work.
  void tidy(const SceneObject* object);
  bool waitSatisfied(const RoutineEntry& e, WaitKind phaseKind) const;

  World& world_;
  std::vector<std::shared_ptr<RoutineEntry>> entries_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;  // boxed: the work lists point at them
  using WorkMap = std::unordered_map<const SceneObject*, OwnerWork>;
  WorkMap work_;
  // Reused so that routines started every frame allocate nothing once warm.
  std::vector<std::shared_ptr<RoutineEntry>> spareEntries_;
  std::vector<WorkMap::node_type> spareWork_;
  long pruneRound_ = 0;
  long nextId_ = 1;
  long fixedSteps_ = 0;
  bool inEndOfFrame_ = false;
  std::vector<int> hooks_;
};

}  // namespace engine
