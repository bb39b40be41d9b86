#pragma once
// A sequence: tweens, intervals and callbacks placed on one timeline, played
// as one tween (loops, ease, delay, control and callbacks as in Tween.h; a
// sequence's ease is linear unless set, and shapes its whole timeline).
//
//   append(t)          t starts where the timeline ends now
//   join(t)            t starts with the last appended or joined one
//   insert(at, t)      t starts `at` seconds in
//   prepend(t)         everything moves later by t's length; t starts at 0
//   appendInterval(s)  the timeline grows by s seconds of nothing
//   appendCallback(f)  f runs when the playhead passes the end of the
//                      timeline as it is now (also insertCallback, prependCallback);
//                      a callback that pauses the sequence holds it right
//                      there, nothing after it moving in that update
//
// A tween added to a sequence leaves the library's own list: it plays only
// through the sequence, starting (and capturing its start value) when the
// playhead reaches it, its delay moving it later on the timeline. Its own
// loops play inside its span; an endless one plays once (with a warning).
// Only tweens that have not started and belong to no other sequence can be
// added, and only before the sequence starts; anything else is refused with
// a warning.
//
// Loops: Restart puts every child back to its start before each new loop
// (their values jump back) and replays the callbacks; Yoyo plays the
// timeline backwards on odd loops (callbacks run again as it passes them);
// Incremental plays like Restart for a sequence.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence(const TweenSettings& settings, TweenManager& manager);
  ~Sequence() override;

  Sequence& append(Tween& tween);
  Sequence& join(Tween& tween);
  Sequence& insert(float atSeconds, Tween& tween);
  Sequence& prepend(Tween& tween);
  Sequence& appendInterval(float seconds);
  Sequence& prependInterval(float seconds);
  Sequence& appendCallback(Callback fn);
  Sequence& prependCallback(Callback fn);
  Sequence& insertCallback(float atSeconds, Callback fn);

  // Tweens and callbacks on the timeline.
  int size() const { return static_cast<int>(items_.size()); }

 protected:
  void applyAt(float time, int loop) override;
  void finishLoop(int loop, bool another) override;
  void resetToStart() override;

 private:
  struct Item {
    float start = 0.0f;
    std::unique_ptr<Tween> tween;  // or
    Callback callback;
  };

  // Takes the tween over from the library; false (with a warning) when it
  // cannot be added.
  bool adopt(Tween& tween, float at);
  bool refuseChange(const char* what) const;
  void place(Item item);
  void shiftBy(float seconds);
  void moveTimeline(float to);
  // The outermost sequence is still playing (a callback may pause it).
  bool rootPlaying() const;
  void holdAt(float at);
  // Runs a callback item; true when it paused the sequence, which then holds at the item.
  bool callHolding(const Item& item, const Ref<Object>& self);

  TweenManager& manager_;
  std::vector<Item> items_;  // by start time, then insertion order
  float lastPlacedStart_ = 0.0f;
  float playhead_ = -1.0f;  // below 0 until the first move, so callbacks at 0 run
  bool rewound_ = false;
};

}  // namespace engine
