/*
 * Builds a timeline from tweens and callbacks and plays it as one tween. The building methods go
 * through adopt or place, which keep items_ sorted by start and stretch the duration; they are
 * refused once play has begun. During play, Tween calls applyAt and finishLoop, which turn loop
 * time into an eased playhead position, and moveTimeline carries the children and callbacks from
 * the old playhead to the new one. Children are owned here and get their time from the playhead,
 * not from a clock of their own.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence(const TweenSettings& settings, TweenManager& manager) : Tween(settings), manager_(manager) {
  // Replaces the default ease from the settings, which would otherwise warp the timing of the
  // whole timeline.
  setEase(Ease::Linear);
}

Sequence::~Sequence() = default;

// ---- building ----

bool Sequence::refuseChange(const char* what) const {
  // The item list must not change during play: moveTimeline holds references into items_ while
  // callbacks run, and an insertion could move them.
  if (!hasStarted() && isActive()) return false;
  logWarning(std::string("Sequence: cannot ") + what + " once the sequence has started or died");
  return true;
}

bool Sequence::adopt(Tween& tween, float at) {
  if (refuseChange("add a tween")) return false;
  bool loop = &tween == this;
  // Walks up the parents, because an outermost ancestor is in no sequence itself and would pass
  // the other tests, yet adding it would make a sequence own itself.
  for (const Tween* t = parent_; t && !loop; t = t->parent_) loop = t == &tween;
  if (!tween.isActive() || tween.hasStarted() || tween.isNested() || loop) {
    logWarning("Sequence: only a tween that has not started and is in no sequence can be added; it is left out");
    return false;
  }
  // From here the sequence owns the tween. The checks come first so that a refused tween stays
  // with the manager.
  std::unique_ptr<Tween> owned = manager_.release(tween);
  if (!owned) {
    logWarning("Sequence: the tween to add belongs to no tween manager of this world; it is left out");
    return false;
  }
  if (owned->loops_ < 0) {
    logWarning("Sequence: an endless tween inside a sequence plays once");
    owned->loops_ = 1;
  }
  owned->parent_ = this;
  Item item;
  // The delay becomes part of the position and is then marked as used up. With at = 3 and a delay
  // of 1 the item starts at 4, while lastPlacedStart_ stays 3, so a joined tween counts from 3.
  item.start = at + owned->delay_;
  owned->delayElapsed_ = owned->delay_;
  item.tween = std::move(owned);
  place(std::move(item));
  lastPlacedStart_ = at;
  return true;
}

void Sequence::place(Item item) {
  const float end = item.start + (item.tween ? item.tween->fullDuration() : 0.0f);
  // upper_bound lands after items with an equal start, so those keep the order in which they were
  // added.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](float start, const Item& i) { return start < i.start; });
  items_.insert(at, std::move(item));
  setDuration(std::max(duration(), end));
}

void Sequence::shiftBy(float seconds) {
  for (Item& item : items_) item.start += seconds;
  lastPlacedStart_ += seconds;
  setDuration(duration() + seconds);
}

Sequence& Sequence::append(Tween& tween) {
  adopt(tween, duration());
  return *this;
}

Sequence& Sequence::join(Tween& tween) {
  adopt(tween, lastPlacedStart_);
  return *this;
}

Sequence& Sequence::insert(float atSeconds, Tween& tween) {
  const float last = lastPlacedStart_;
  // An insertion does not change what the next join lines up with.
  if (adopt(tween, std::max(0.0f, atSeconds))) lastPlacedStart_ = last;
  return *this;
}

Sequence& Sequence::prepend(Tween& tween) {
  if (refuseChange("prepend")) return *this;
  const float length = tween.delay() + tween.fullDuration();
  if (!tween.isActive() || tween.hasStarted() || tween.isNested() || !std::isfinite(length)) {
    adopt(tween, 0.0f);  // refused with its reason, or an endless one placed once
    return *this;
  }
  // Room is made first: prepending a 2 s tween to a 3 s timeline moves everything to 2 and later
  // and gives 5 s in all. If adopt then refuses, the shift is undone.
  shiftBy(length);
  const float last = lastPlacedStart_;
  if (!adopt(tween, 0.0f))
    shiftBy(-length);
  else
    lastPlacedStart_ = last;
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (!refuseChange("add an interval")) setDuration(duration() + std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
  if (!refuseChange("add an interval")) shiftBy(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::appendCallback(Callback fn) { return insertCallback(duration(), std::move(fn)); }

Sequence& Sequence::prependCallback(Callback fn) { return insertCallback(0.0f, std::move(fn)); }

Sequence& Sequence::insertCallback(float atSeconds, Callback fn) {
  if (refuseChange("add a callback")) return *this;
  Item item;
  item.start = std::max(0.0f, atSeconds);
  item.callback = std::move(fn);
  place(std::move(item));
  return *this;
}

// ---- playing ----

void Sequence::holdAt(float at) {
  playhead_ = at;
  // A top-level linear sequence resumes from the hold exactly; under an ease
  // or a parent the clock keeps the few milliseconds it ran past.
  if (!parent_ && ease() == Ease::Linear) time_ = loopTime(at, completedLoops_);
}

bool Sequence::rootPlaying() const {
  // Nested tweens refuse play and pause, so the outermost one holds the state that counts.
  const Tween* root = this;
  while (root->parent_) root = root->parent_;
  return root->isPlaying();
}

bool Sequence::callHolding(const Item& item, const Ref<Object>& self) {
  item.callback();
  if (!self || rootPlaying()) return false;
  holdAt(item.start);  // paused by its own callback: hold right there
  return true;
}

void Sequence::moveTimeline(float to) {
  const float from = playhead_;
  // Set before any item moves, so that a callback which pauses can overwrite it through holdAt.
  playhead_ = to;
  Ref<Object> self(this);
  if (to >= from) {
    for (size_t i = 0; i < items_.size() && self && isActive(); ++i) {
      Item& item = items_[i];
      // Items are sorted by start, so nothing further on has been reached yet.
      if (item.start > to) break;
      if (item.callback) {
        if (item.start > from && callHolding(item, self)) return;
        continue;
      }
      if (from > item.start + item.tween->fullDuration()) continue;  // done before this move
      item.tween->moveNested(to - item.start, false);
    }
    return;
  }
  // Backwards the items are visited last to first, so that of two tweens on one value the earlier
  // has the final word.
  for (size_t i = items_.size(); i-- > 0 && self && isActive();) {
    Item& item = items_[i];
    if (item.start > from) continue;
    if (item.callback) {
      if (item.start >= to && callHolding(item, self)) return;
      continue;
    }
    if (to > item.start + item.tween->fullDuration()) continue;  // untouched by this move
    item.tween->moveNested(to - item.start, true);
  }
}

void Sequence::applyAt(float time, int) {
  const float at = easeRatio(fraction(time)) * duration();
  if (rewound_ && at <= 0.0f) return;  // already put back; the callbacks at 0 wait for the replay
  rewound_ = false;
  moveTimeline(at);
}

void Sequence::finishLoop(int loop, bool another) {
  // An odd yoyo loop ends at 0, the others at the full duration, so items between the last update
  // and the loop's end are not missed.
  moveTimeline(easeRatio(fraction(loopTime(duration(), loop))) * duration());
  if (another && loopType() != LoopType::Yoyo && isActive()) resetToStart();
}

void Sequence::resetToStart() {
  // Last to first: if one tween moved 0 to 5 and the next 5 to 9, the second puts back 5, then the
  // first puts back 0.
  for (size_t i = items_.size(); i-- > 0;)
    if (Tween* child = items_[i].tween.get(); child && child->hasStarted()) child->resetState();
  playhead_ = -1.0f;
  rewound_ = true;
}

}  // namespace engine
