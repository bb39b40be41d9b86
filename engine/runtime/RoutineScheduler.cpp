/*
 * Drives coroutine routines and delayed calls from hooks that a World runs at set points of its
 * frame. Starting a routine puts its coroutine in an entry and runs it at once up to its first
 * wait; a wait writes its request into that entry, and a later hook checks the request and resumes
 * the innermost coroutine. Ended routines and cancelled calls are only marked, since their lists
 * may be in the middle of a walk, and the end-of-frame hook prunes them. The per-object work lists
 * hold plain pointers to what the main lists own, so pruning cleans them first.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/CallGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Throws std::logic_error when no World is running. The first call in a World makes its scheduler,
// and only then do the scheduler's hooks join their phases.
RoutineScheduler& scheduler() { return World::running("Routines").system<RoutineScheduler>(); }

// Absorbs rounding in the summed clock: with resumeAt 1.0, a clock at 0.9999995 already counts as
// there instead of costing another frame.
constexpr double kTimeTolerance = 1e-6;
// What the scheduler keeps for reuse at most: entries of ended routines and
// the work lists of objects whose routines and calls have all ended.
constexpr size_t kKeptEntries = 1024;
constexpr size_t kKeptWork = 256;

// The entry a handle or a wait names, while it is still that routine's.
RoutineEntry* sameRoutine(const std::shared_ptr<RoutineEntry>& e, long id) {
  // Entries are reused under a new id, so a handle made for id 7 gets null once its entry serves
  // id 12.
  return e && e->id == id ? e.get() : nullptr;
}

}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
  // Without this check a self-move would destroy the very frame it should keep.
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// A nested routine shares its awaiter's entry and becomes the leaf, so the next resume goes
// straight to it. Returning its handle starts it in place of the awaiting coroutine, without
// stacking another resume call.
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
  // The parent goes on where it awaited, unless the entry was stopped meanwhile. Then control
  // drops back to RoutineScheduler::resume, which tears down the whole chain.
  if (p.parent && !(p.entry && p.entry->stopped)) {
    if (p.entry) p.entry->leaf = p.parent;
    return p.parent;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Never rethrown: the coroutine frame is past the point of going on.
  CallGuard::logCurrentException(entry ? entry->owner.get() : nullptr, "Routine ended by ");
  // Keeps FinalAwaiter from going on with a parent, so an exception in a nested routine ends the
  // whole chain and never reaches the awaiting coroutine.
  if (entry) entry->stopped = true;
}

// Goes by done, not stopped: a routine that stopped itself still counts as running until it
// suspends.
bool RoutineHandle::isRunning() const {
  const RoutineEntry* e = sameRoutine(entry_.lock(), id_);
  return e && !e->done;
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  WaitAwaiter{WaitRequest{WaitKind::OtherRoutine, 0.0f, {}, entry_, id_}}.await_suspend(h);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineEntry* entry = h.promise().entry;
  if (!entry) return;
  // The next resume has to enter at this innermost coroutine, not at the root.
  entry->leaf = h;
  entry->scheduler->recordWait(*entry, std::move(request));
}

// Nothing is timed yet: the delay counts from the co_await, when recordWait reads the clock.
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
// A rate below zero would make this a single call, which is how invoke above asks for one.
void Behaviour::invokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds) {
  scheduler().invoke(*this, "", std::move(fn), delaySeconds, rateSeconds);
}
// A null name means every delayed call of this behaviour.
void Behaviour::cancelInvoke() { scheduler().cancelInvoke(*this, nullptr); }
void Behaviour::cancelInvoke(const std::string& operation) { scheduler().cancelInvoke(*this, &operation); }
bool Behaviour::isInvoking(const std::string& operation) const { return scheduler().isInvoking(*this, operation); }

// ---- RoutineScheduler ----

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {
  // Room for what is kept, so keeping it never allocates.
  spareEntries_.reserve(kKeptEntries);
  spareWork_.reserve(kKeptWork);
  hooks_.push_back(world.addHook(FramePhase::AfterPhysicsStep, [this] {
    // Counted before anything resumes. A wait recorded at count 4 is met when this makes it 5,
    // while a routine that waits again during this pass records 5 and so needs the next step.
    ++fixedSteps_;
    resumeReady(WaitKind::FixedStep);
  }));
  hooks_.push_back(world.addHook(FramePhase::AfterUpdate, [this] { afterUpdate(); }));
  hooks_.push_back(world.addHook(FramePhase::EndOfFrame, [this] {
    // Tells recordWait that a new wait on the end of the frame is meant for the next frame's end,
    // not for the one being handled.
    inEndOfFrame_ = true;
    resumeReady(WaitKind::EndOfFrame);
    inEndOfFrame_ = false;
    prune();
  }));
}

RoutineScheduler::~RoutineScheduler() {
  // Hooks go first, since they capture this and must not fire into a destroyed scheduler.
  for (int id : hooks_) world_.removeHook(id);
  for (auto& e : entries_)
    if (!e->done && e->root) {
      // Set before the destroy, so that a destructor in the frame which stops this same routine
      // finds it done and leaves it alone.
      e->done = true;
      e->root.destroy();
    }
}

// Returns an empty handle when the routine is invalid or the object is inactive or in no scene;
// the parameter's destructor then frees the coroutine. Otherwise the routine has already run up to
// its first wait on return, and may even have ended.
RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine) {
  SceneObject& object = owner.object();
  if (!routine.valid()) return {};
  if (!object.scene() || !object.activeInHierarchy()) {
    Log::error("Routine not started: the object \"" + object.name() + "\" is inactive");
    return {};
  }
  std::shared_ptr<RoutineEntry> entry;
  if (spareEntries_.empty()) {
    entry = std::make_shared<RoutineEntry>();
  } else {
    entry = std::move(spareEntries_.back());
    spareEntries_.pop_back();
    *entry = RoutineEntry{};
  }
  entry->scheduler = this;
  // The new id is what cuts off handles and waits still pointing at a reused entry.
  entry->id = nextId_++;
  entry->owner = &owner;
  entry->ownerObject = &object;
  entry->ownerComponent = &owner;
  entry->root = routine.release();
  entry->root.promise().entry = entry.get();
  entry->leaf = entry->root;
  // Listed before the first resume, so that code inside the routine which stops its owner's
  // routines or deactivates the object finds it.
  entries_.push_back(entry);
  workFor(object).routines.push_back(entry.get());
  owner.scheduledWork_ = true;
  RoutineHandle handle(entry, entry->id);
  resume(*entry);
  return handle;
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
  if (RoutineEntry* e = sameRoutine(handle.entry_.lock(), handle.id_)) finish(*e);
}

// Delayed calls are left alone; cancelInvoke ends those.
void RoutineScheduler::stopAll(const Behaviour& owner) {
  finishOwnedBy(owner.object(), &owner);
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->done; }));
}

void RoutineScheduler::recordWait(RoutineEntry& entry, WaitRequest request) {
  const Clock& c = world_.clock();
  entry.wait = std::move(request);
  // The frame, step and phase of the request let waitSatisfied tell the pass that made the wait
  // from a later one.
  entry.requestFrame = c.frameCount;
  entry.requestFixedStep = fixedSteps_;
  entry.requestedDuringEndOfFrame = inEndOfFrame_;
  // At scaled time 2.0 a wait of 0.5 seconds is due at 2.5. A time scale of 0 holds it back, but
  // not a wait on real seconds.
  if (entry.wait.kind == WaitKind::ScaledSeconds) entry.resumeAt = c.time + entry.wait.seconds;
  if (entry.wait.kind == WaitKind::RealSeconds) entry.resumeAt = c.realTime + entry.wait.seconds;
}

// Runs the chain until it suspends or ends. The running flag prevents resuming a coroutine that is
// already executing, which is undefined behaviour, and makes finish put off the teardown.
void RoutineScheduler::resume(RoutineEntry& entry) {
  if (entry.done || entry.running) return;
  entry.running = true;
  entry.leaf.resume();
  // Cleared before finish, which would otherwise only mark the entry and return.
  entry.running = false;
  if (entry.stopped || entry.root.done()) finish(entry);
}

void RoutineScheduler::finish(RoutineEntry& entry) {
  if (entry.done) return;
  entry.stopped = true;
  // A routine stopped from inside itself is torn down once it suspends.
  if (entry.running) return;
  entry.done = true;
  // Destroying the root frame also destroys the Routine objects it holds, and with them the frames
  // of nested routines.
  entry.root.destroy();
  entry.root = {};
}

bool RoutineScheduler::waitSatisfied(const RoutineEntry& e, WaitKind phaseKind) const {
  const Clock& c = world_.clock();
  const WaitRequest& w = e.wait;
  // Tested ahead of the phase, so the waiter goes on in whichever pass comes first after the other
  // routine ended. An entry that is gone or reused counts as ended.
  if (w.kind == WaitKind::OtherRoutine) {
    const RoutineEntry* other = sameRoutine(w.other.lock(), w.otherId);
    return !other || other->done;
  }
  if (w.kind != phaseKind && !(phaseKind == WaitKind::Frame && (w.kind == WaitKind::ScaledSeconds ||
                                                                 w.kind == WaitKind::RealSeconds ||
                                                                 w.kind == WaitKind::Condition)))
    return false;
  // Even a wait of 0 seconds made in frame 10 ends in frame 11 at the earliest.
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
    // Asked for during onUpdate of frame 10, this is met at the end of frame 10; asked for while
    // that end is being handled, it is met at the end of frame 11.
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
  // One check per routine and pass, in start order. If B waits on the earlier A and A ends here, B
  // goes on in the same pass; if A waits on B, A goes on in a later one.
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* e = entries_[i].get();
    if (e->done || e->running) continue;
    if (waitSatisfied(*e, phase)) resume(*e);
  }
}

void RoutineScheduler::afterUpdate() {
  // Calls come first, so that conditions asked below already see what the calls changed this
  // frame.
  runDelayedCalls();
  resumeReady(WaitKind::Frame);
}

bool RoutineScheduler::DelayedCall::dead() const { return cancelled || !owner; }

void RoutineScheduler::prune() {
  // The work lists first: erasing from the main lists frees what they point at.
  ++pruneRound_;
  for (auto& e : entries_)
    if (e->done) tidy(e->ownerObject);
  for (auto& c : calls_)
    if (c->dead()) tidy(c->ownerObject);
  size_t kept = 0;
  for (std::shared_ptr<RoutineEntry>& e : entries_) {
    if (!e->done) {
      // Closes the gaps in place and keeps the start order: A, ended B, C becomes A, C. When
      // nothing was dropped yet this moves a pointer onto itself, which shared_ptr allows.
      entries_[kept++] = std::move(e);
    } else if (spareEntries_.size() < kKeptEntries) {
      *e = RoutineEntry{};  // lets go of the wait's condition and the owner now
      e->done = true;       // what a stale handle still reaching it reads
      spareEntries_.push_back(std::move(e));
    }
  }
  // Cuts off the emptied tail, and with it ended entries the full spare list did not take.
  entries_.resize(kept);
  std::erase_if(calls_, [](auto& c) { return c->dead(); });
}

void RoutineScheduler::tidy(const SceneObject* object) {
  // The pointer serves only as a key and is never followed, because the object may already be
  // gone.
  auto it = work_.find(object);
  // Several routines of one object may end in the same frame; the round number has its lists swept
  // once per prune.
  if (it == work_.end() || it->second.tidiedRound == pruneRound_) return;
  OwnerWork& work = it->second;
  work.tidiedRound = pruneRound_;
  std::erase_if(work.routines, [](const RoutineEntry* e) { return e->done; });
  std::erase_if(work.calls, [](const DelayedCall* c) { return c->dead(); });
  if (!work.routines.empty() || !work.calls.empty()) return;
  // Kept with its lists' room for the next object that starts something.
  if (spareWork_.size() < kKeptWork) spareWork_.push_back(work_.extract(it));
  else work_.erase(it);
}

RoutineScheduler::OwnerWork& RoutineScheduler::workFor(const SceneObject& object) {
  if (auto it = work_.find(&object); it != work_.end()) return it->second;
  if (spareWork_.empty()) return work_[&object];
  auto node = std::move(spareWork_.back());
  spareWork_.pop_back();
  // An extracted map node may take a new key, so the node and the room in its lists are reused
  // without allocating.
  node.key() = &object;
  // Matches no prune, since those rounds count from 1.
  node.mapped().tidiedRound = 0;
  return work_.insert(std::move(node)).position->second;
}

void RoutineScheduler::invoke(Behaviour& owner, std::string name, std::function<void()> fn, float delay, float rate) {
  // A negative delay counts as 0, and the due time is in scaled seconds.
  calls_.push_back(std::make_unique<DelayedCall>(DelayedCall{&owner, &owner.object(), &owner, std::move(name),
                                                             std::move(fn),
                                                             world_.clock().time + std::max(0.0f, delay), rate}));
  workFor(owner.object()).calls.push_back(calls_.back().get());
  owner.scheduledWork_ = true;
}

// Only looks, unlike workFor, so asking about an object adds nothing to the map.
const RoutineScheduler::OwnerWork* RoutineScheduler::workOf(const SceneObject& object) const {
  auto it = work_.find(&object);
  return it == work_.end() ? nullptr : &it->second;
}

// Marks without erasing, because runDelayedCalls may be walking the calls right now.
void RoutineScheduler::cancelInvoke(const Behaviour& owner, const std::string* name) {
  if (const OwnerWork* work = workOf(owner.object()))
    for (DelayedCall* c : work->calls)
      if (c->ownerComponent == &owner && (!name || c->name == *name)) c->cancelled = true;
}

bool RoutineScheduler::isInvoking(const Behaviour& owner, const std::string& name) const {
  const OwnerWork* work = workOf(owner.object());
  return work && std::any_of(work->calls.begin(), work->calls.end(), [&](const DelayedCall* c) {
           // A single call is marked cancelled before it runs, so it no longer counts while inside
           // its own function.
           return !c->cancelled && c->ownerComponent == &owner && c->owner && (name.empty() || c->name == name);
         });
}

void RoutineScheduler::runDelayedCalls() {
  double now = world_.clock().time;
  // Calls added by the ones run here wait for the next frame, even with no delay.
  size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    DelayedCall& call = *calls_[i];
    if (call.cancelled || !call.owner || call.dueTime > now + kTimeTolerance) continue;
    std::function<void()> fn = call.fn;
    const Ref<Behaviour> owner = call.owner;
    // Settled before the call, so a throwing function is not repeated at once and a cancel from
    // inside it holds. Repeats count from the due time, not from now: due 1.0 at rate 0.25, run at
    // 1.01, is next due at 1.25.
    if (call.rate < 0.0f) call.cancelled = true;
    else call.dueTime += std::max(call.rate, 1e-4f);
    guardedCall(owner, fn);
  }
}

RoutineScheduler::OwnerWork* RoutineScheduler::finishOwnedBy(const SceneObject& o, const Component* component) {
  auto it = work_.find(&o);
  if (it == work_.end()) return nullptr;
  // By index: tearing a routine down may start another on the same object.
  // (The map keeps its nodes in place; only pruning at the end of the frame
  // erases them.)
  std::vector<RoutineEntry*>& routines = it->second.routines;
  // Routines started during the teardown lie past this count and are kept.
  const size_t count = routines.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* e = routines[i];
    if (!e->done && (!component || e->ownerComponent == component)) finish(*e);
  }
  return &it->second;
}

bool RoutineScheduler::hasScheduled(const Component& c) {
  // The cast is valid only after the isBehaviour test. The flag spares components that never
  // scheduled anything the map lookup.
  return c.isBehaviour() && static_cast<const Behaviour&>(c).scheduledWork_;
}

// Ends the routines of all the object's components but leaves its delayed calls due.
void RoutineScheduler::objectDeactivated(SceneObject& o) {
  const auto& components = o.components();
  if (std::any_of(components.begin(), components.end(), [](auto& c) { return hasScheduled(*c); }))
    finishOwnedBy(o, nullptr);
}

// Unlike deactivation, this also cancels the component's delayed calls, while leaving the work of
// the object's other components as it is.
void RoutineScheduler::componentDestroyed(Component& c) {
  if (!hasScheduled(c)) return;
  if (OwnerWork* work = finishOwnedBy(c.object(), &c))
    for (DelayedCall* call : work->calls)
      if (call->ownerComponent == &c) call->cancelled = true;
}

}  // namespace engine
