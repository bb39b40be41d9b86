#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/CallGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

RoutineScheduler& scheduler() { return World::running("Routines").system<RoutineScheduler>(); }

constexpr double kTimeTolerance = 1e-6;

}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept {
  RoutineEntry* entry = awaiting.promise().entry;
  handle_.promise().entry = entry;
  handle_.promise().parent = awaiting;
  if (entry) entry->leaf = handle_;
  return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.parent && !(p.entry && p.entry->stopped)) {
    if (p.entry) p.entry->leaf = p.parent;
    return p.parent;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Never rethrown: the coroutine frame is past the point of going on.
  CallGuard::logCurrentException(entry ? entry->owner.get() : nullptr, "Routine ended by ");
  if (entry) entry->stopped = true;
}

bool RoutineHandle::isRunning() const {
  auto e = entry_.lock();
  return e && !e->done;
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  WaitAwaiter{WaitRequest{WaitKind::OtherRoutine, 0.0f, {}, entry_}}.await_suspend(h);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineEntry* entry = h.promise().entry;
  if (!entry) return;
  entry->leaf = h;
  scheduler().recordWait(*entry, std::move(request));
}

WaitAwaiter waitSeconds(float seconds) { return {WaitRequest{WaitKind::ScaledSeconds, seconds, {}, {}}}; }
WaitAwaiter waitRealSeconds(float seconds) { return {WaitRequest{WaitKind::RealSeconds, seconds, {}, {}}}; }
WaitAwaiter nextFrame() { return {WaitRequest{WaitKind::Frame, 0.0f, {}, {}}}; }
WaitAwaiter endOfFrame() { return {WaitRequest{WaitKind::EndOfFrame, 0.0f, {}, {}}}; }
WaitAwaiter nextFixedStep() { return {WaitRequest{WaitKind::FixedStep, 0.0f, {}, {}}}; }
WaitAwaiter waitUntil(std::function<bool()> condition) {
  return {WaitRequest{WaitKind::Condition, 0.0f, std::move(condition), {}}};
}
WaitAwaiter waitWhile(std::function<bool()> condition) {
  return waitUntil([c = std::move(condition)] { return !c(); });
}

// ---- Behaviour's routine and delayed-call members ----

RoutineHandle Behaviour::startRoutine(Routine routine) { return scheduler().start(*this, std::move(routine)); }
void Behaviour::stopRoutine(const RoutineHandle& handle) { scheduler().stop(handle); }
void Behaviour::stopAllRoutines() { scheduler().stopAll(*this); }

void Behaviour::invoke(std::function<void()> fn, float delaySeconds) {
  scheduler().invoke(*this, "", std::move(fn), delaySeconds, -1.0f);
}
void Behaviour::invokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds) {
  scheduler().invoke(*this, "", std::move(fn), delaySeconds, rateSeconds);
}
void Behaviour::cancelInvoke() { scheduler().cancelInvoke(*this, nullptr); }
void Behaviour::cancelInvoke(const std::string& operation) { scheduler().cancelInvoke(*this, &operation); }
bool Behaviour::isInvoking(const std::string& operation) const { return scheduler().isInvoking(*this, operation); }

// ---- RoutineScheduler ----

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {
  hooks_.push_back(world.addHook(FramePhase::AfterPhysicsStep, [this] {
    ++fixedSteps_;
    resumeReady(WaitKind::FixedStep);
  }));
  hooks_.push_back(world.addHook(FramePhase::AfterUpdate, [this] { afterUpdate(); }));
  hooks_.push_back(world.addHook(FramePhase::EndOfFrame, [this] {
    inEndOfFrame_ = true;
    resumeReady(WaitKind::EndOfFrame);
    inEndOfFrame_ = false;
    prune();
  }));
}

RoutineScheduler::~RoutineScheduler() {
  for (int id : hooks_) world_.removeHook(id);
  for (auto& e : entries_)
    if (!e->done && e->root) {
      e->done = true;
      e->root.destroy();
    }
}

RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine) {
  SceneObject& object = owner.object();
  if (!routine.valid()) return {};
  if (!object.scene() || !object.activeInHierarchy()) {
    Log::error("Routine not started: the object \"" + object.name() + "\" is inactive");
    return {};
  }
  auto entry = std::make_shared<RoutineEntry>();
  entry->id = nextId_++;
  entry->owner = &owner;
  entry->ownerObject = &object;
  entry->ownerComponent = &owner;
  entry->root = routine.release();
  entry->root.promise().entry = entry.get();
  entry->leaf = entry->root;
  entries_.push_back(entry);
  RoutineHandle handle(entry, entry->id);
  resume(*entry);
  return handle;
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
  if (auto e = handle.entry_.lock()) finish(*e);
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
  for (auto& e : entries_)
    if (e->ownerComponent == &owner) finish(*e);
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->done; }));
}

void RoutineScheduler::recordWait(RoutineEntry& entry, WaitRequest request) {
  const Clock& c = world_.clock();
  entry.wait = std::move(request);
  entry.requestFrame = c.frameCount;
  entry.requestFixedStep = fixedSteps_;
  entry.requestedDuringEndOfFrame = inEndOfFrame_;
  if (entry.wait.kind == WaitKind::ScaledSeconds) entry.resumeAt = c.time + entry.wait.seconds;
  if (entry.wait.kind == WaitKind::RealSeconds) entry.resumeAt = c.realTime + entry.wait.seconds;
}

void RoutineScheduler::resume(RoutineEntry& entry) {
  if (entry.done || entry.running) return;
  entry.running = true;
  entry.leaf.resume();
  entry.running = false;
  if (entry.stopped || entry.root.done()) finish(entry);
}

void RoutineScheduler::finish(RoutineEntry& entry) {
  if (entry.done) return;
  entry.stopped = true;
  // A routine stopped from inside itself is torn down once it suspends.
  if (entry.running) return;
  entry.done = true;
  entry.root.destroy();
  entry.root = {};
}

bool RoutineScheduler::waitSatisfied(const RoutineEntry& e, WaitKind phaseKind) const {
  const Clock& c = world_.clock();
  const WaitRequest& w = e.wait;
  if (w.kind == WaitKind::OtherRoutine) {
    auto other = w.other.lock();
    return !other || other->done;
  }
  if (w.kind != phaseKind && !(phaseKind == WaitKind::Frame && (w.kind == WaitKind::ScaledSeconds ||
                                                                 w.kind == WaitKind::RealSeconds ||
                                                                 w.kind == WaitKind::Condition)))
    return false;
  bool laterFrame = c.frameCount > e.requestFrame;
  switch (w.kind) {
    case WaitKind::Frame: return laterFrame;
    case WaitKind::ScaledSeconds: return laterFrame && c.time + kTimeTolerance >= e.resumeAt;
    case WaitKind::RealSeconds: return laterFrame && c.realTime + kTimeTolerance >= e.resumeAt;
    case WaitKind::Condition: {
      // A condition that throws is logged, counts as not met and is asked again next frame.
      bool met = false;
      if (laterFrame && w.condition) guardedCall(e.owner, [&] { met = w.condition(); });
      return met;
    }
    case WaitKind::EndOfFrame: return !e.requestedDuringEndOfFrame || laterFrame;
    case WaitKind::FixedStep: return fixedSteps_ > e.requestFixedStep;
    case WaitKind::OtherRoutine: break;
  }
  return false;
}

void RoutineScheduler::resumeReady(WaitKind phase) {
  // By index: routines started meanwhile have already run up to their wait.
  // Entries are only pruned at the end of the frame, so the pointers hold.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* e = entries_[i].get();
    if (e->done || e->running) continue;
    if (waitSatisfied(*e, phase)) resume(*e);
  }
}

void RoutineScheduler::afterUpdate() {
  runDelayedCalls();
  resumeReady(WaitKind::Frame);
}

void RoutineScheduler::prune() {
  std::erase_if(entries_, [](auto& e) { return e->done; });
  std::erase_if(calls_, [](auto& c) { return c.cancelled || !c.owner; });
}

void RoutineScheduler::invoke(Behaviour& owner, std::string name, std::function<void()> fn, float delay, float rate) {
  calls_.push_back(DelayedCall{&owner, &owner, std::move(name), std::move(fn),
                               world_.clock().time + std::max(0.0f, delay), rate});
}

void RoutineScheduler::cancelInvoke(const Behaviour& owner, const std::string* name) {
  for (auto& c : calls_)
    if (c.ownerComponent == &owner && (!name || c.name == *name)) c.cancelled = true;
}

bool RoutineScheduler::isInvoking(const Behaviour& owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
    return !c.cancelled && c.ownerComponent == &owner && c.owner && (name.empty() || c.name == name);
  });
}

void RoutineScheduler::runDelayedCalls() {
  double now = world_.clock().time;
  size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || !calls_[i].owner || calls_[i].dueTime > now + kTimeTolerance) continue;
    std::function<void()> fn = calls_[i].fn;
    const Ref<Behaviour> owner = calls_[i].owner;
    if (calls_[i].rate < 0.0f) calls_[i].cancelled = true;
    else calls_[i].dueTime += std::max(calls_[i].rate, 1e-4f);
    guardedCall(owner, fn);
  }
}

void RoutineScheduler::objectDeactivated(SceneObject& o) {
  for (auto& e : entries_)
    if (!e->done && e->ownerObject == &o) finish(*e);
}

void RoutineScheduler::componentDestroyed(Component& c) {
  for (auto& e : entries_)
    if (!e->done && e->ownerComponent == &c) finish(*e);
  for (auto& call : calls_)
    if (call.ownerComponent == &c) call.cancelled = true;
}

}  // namespace engine
