#pragma once
// Runs the routines and delayed calls of one World. Routines resume in the
// order they were started: waits on seconds, frames and conditions after
// onUpdate, waits on the physics step after each fixed step, waits on the end
// of the frame after rendering.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/runtime/World.h"

namespace engine {

struct RoutineEntry {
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
    const Component* ownerComponent;
    std::string name;
    std::function<void()> fn;
    double dueTime;
    float rate;  // < 0 for a single call
    bool cancelled = false;
  };

  void resume(RoutineEntry& entry);
  // Resumes, in start order, every routine whose wait is over in this phase.
  void resumeReady(WaitKind phase);
  void finish(RoutineEntry& entry);
  void afterUpdate();
  void runDelayedCalls();
  void prune();
  bool waitSatisfied(const RoutineEntry& e, WaitKind phaseKind) const;

  World& world_;
  std::vector<std::shared_ptr<RoutineEntry>> entries_;
  std::vector<DelayedCall> calls_;
  long nextId_ = 1;
  long fixedSteps_ = 0;
  bool inEndOfFrame_ = false;
  std::vector<int> hooks_;
};

}  // namespace engine
