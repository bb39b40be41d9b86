/*
 * Finds the clip events that a playback span passed and calls them on an object's components.
 * collect() cuts the span into loops and collectSpan() queues pairs of clip and event index;
 * dispatch() takes the whole queue and looks each event up again. Collecting calls no receiver, so
 * the calls that can destroy objects are confined to dispatch().
 */
#include "engine/animation/AnimationEventQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CallGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kMaxLoopsCounted = 64;

// A Bool is true for a non-zero intArgument; kinds an event has no value for get an empty
// argument.
OperationArgument argumentFor(const AnimationEvent& e, ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::Bool: return e.intArgument != 0;
    case ArgumentKind::Int: return e.intArgument;
    case ArgumentKind::Float: return e.floatArgument;
    case ArgumentKind::String: return e.stringArgument;
    case ArgumentKind::None:
    case ArgumentKind::Object:
    case ArgumentKind::Color:
    case ArgumentKind::Vector3: break;
  }
  return {};
}

}  // namespace

void AnimationEventQueue::collectSpan(const AnimationClip& clip, float start, float end, bool startCounts) {
  for (size_t i = 0; i < clip.events.size(); ++i) {
    const float t = clip.events[i].time;
    if ((t > start || (startCounts && t == start)) && t <= end)
      queued_.emplace_back(const_cast<AnimationClip*>(&clip), static_cast<int>(i));
  }
}

void AnimationEventQueue::collect(const AnimationClip& clip, float from, float to, bool includesStart, bool looping) {
  if (clip.events.empty() || !(to > from) || !std::isfinite(from) || !std::isfinite(to)) return;
  const float length = clip.length;
  if (!looping || length <= 0.0f) {
    collectSpan(clip, std::clamp(from, 0.0f, 1.0f) * length, std::clamp(to, 0.0f, 1.0f) * length, includesStart);
    return;
  }
  const float firstLoop = std::floor(from);
  const float lastLoop = std::min(std::floor(to), firstLoop + kMaxLoopsCounted);
  // In a 2 s clip, a span from 0.8 to 1.3 becomes 1.6 to 2.0 s and then 0 to 0.6 s.
  for (float loop = firstLoop; loop <= lastLoop; loop += 1.0f) {
    const bool first = loop == firstLoop;
    const float start = first ? (from - loop) * length : 0.0f;
    const float end = loop == std::floor(to) ? (to - loop) * length : length;
    // Later loops count their start, or an event at time 0 would be lost at the wrap. A span
    // ending exactly on 1.0 queues that event, and the next span, starting there, does not repeat
    // it.
    collectSpan(clip, start, end, first ? includesStart : true);
  }
}

void AnimationEventQueue::dispatch(SceneObject& target, const Object& owner) {
  std::vector<std::pair<Ref<AnimationClip>, int>> calls;
  // Taken out first, so events queued during a call wait for the next dispatch.
  calls.swap(queued_);
  const std::weak_ptr<const void> targetAlive = target.lifetime();
  const std::weak_ptr<const void> ownerAlive = owner.lifetime();
  for (auto& [clipRef, index] : calls) {
    const AnimationClip* clip = clipRef.get();
    if (!clip || index >= static_cast<int>(clip->events.size())) continue;
    // A copy, so the event stays intact if a receiver changes the clip's list.
    const AnimationEvent event = clip->events[index];
    bool answered = false;
    // By index: a receiver may add components.
    for (size_t c = 0; c < target.components().size(); ++c) {
      Component* component = target.components()[c].get();
      const TypeInfo* type = TypeRegistry::instance().find(*component);
      const OperationInfo* op = type ? type->findOperation(event.operation) : nullptr;
      if (!op) continue;
      answered = true;
      guardedCall(Ref<Component>(component), [&] { op->call(*component, argumentFor(event, op->argument)); });
      // The queue may have died with its owner, so no member may be touched past this point.
      if (targetAlive.expired() || ownerAlive.expired()) return;
    }
    if (!answered && reported_.emplace(clip->name, event.operation).second)
      Log::warning("Animation event \"" + event.operation + "\" of clip \"" + clip->name + "\" on \"" + target.name() +
                   "\": no component there has that operation");
  }
}

}  // namespace engine
