#pragma once
// A code component: the game's components derive from Behaviour. It is live
// while its object is active in the hierarchy and it is enabled.
#include <functional>

#include "engine/core/Component.h"

namespace engine {

struct Collision;
class Collider;
class Routine;
class RoutineHandle;

class Behaviour : public Component {
 public:
  bool isBehaviour() const override { return true; }

  bool enabled() const { return enabled_; }
  // Fires onActivate/onDeactivate synchronously when liveness changes.
  void setEnabled(bool enabled);

  bool hasStarted() const { return started_; }

  // Frame callbacks; see engine/README.md for the order within a frame. An
  // exception escaping any callback is logged naming this behaviour and ends
  // only that call (core/CallGuard.h).
  virtual void onStart() {}
  virtual void onFixedUpdate() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}

  // Physics contacts; these reach disabled behaviours too.
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}

  // Animation root motion, called on behaviours beside an animator that has
  // root motion handled by script.
  virtual void onRootMotion() {}

  // Resumable routines (engine/runtime/Routine.h). A routine runs at once up
  // to its first wait and ends when this behaviour's object is deactivated or
  // destroyed, not when the behaviour is disabled. Starting one on an inactive
  // object is refused with a logged error and gives an empty handle.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Delayed calls of scaled time. Unlike routines they go on while the object
  // is inactive; they end with the behaviour.
  void invoke(std::function<void()> fn, float delaySeconds);
  void invokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds);
  // An operation named in the type registry, as content names it.
  void invoke(const std::string& operation, float delaySeconds);
  void cancelInvoke();
  void cancelInvoke(const std::string& operation);
  bool isInvoking(const std::string& operation) const;

 private:
  friend class SceneHost;
  friend class SceneObject;
  friend class World;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool started_ = false;
  bool inFrameLists_ = false;
  // Index in each of the host's frame-callback lists, -1 when not in it.
  int frameSlots_[3] = {-1, -1, -1};
  // Has started a routine or a delayed call: only then does the scheduler
  // look for its work when it is deactivated or destroyed.
  bool scheduledWork_ = false;
};

}  // namespace engine
