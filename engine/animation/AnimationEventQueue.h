#pragma once
// The clip events that playback passed during one advance, called once the
// pose is written. An event reaches every component on the animated object
// whose registered type has an operation of the event's name; an event that
// reaches none is reported once per clip and operation.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

class AnimationEventQueue {
 public:
  // Queues the events of `clip` lying in the playback span from normalised
  // time `from` to `to` (unwrapped; forward only). The span's end counts;
  // its start counts only when `includesStart` (a state just entered).
  void collect(const AnimationClip& clip, float from, float to, bool includesStart, bool looping);

  bool empty() const { return queued_.empty(); }

  // Calls the queued events on `target`'s components and empties the queue.
  // Stops early when a call destroys `target` or `owner` (the component
  // holding this queue).
  void dispatch(SceneObject& target, const Object& owner);

 private:
  void collectSpan(const AnimationClip& clip, float start, float end, bool startCounts);

  std::vector<std::pair<Ref<AnimationClip>, int>> queued_;
  std::set<std::pair<std::string, std::string>> reported_;  // clip name, operation
};

}  // namespace engine
