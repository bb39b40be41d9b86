#pragma once
// For one follower (an enemy, a dependent object): which of its global times
// belonged to which global time of the player. The player's timeline ticks
// it; the rewind reads it to send the follower back to where it was.
//
// At most one mapping per `interval` seconds of player time, the newest 50
// kept; when the player goes back, mappings newer than its time are dropped.
#include <array>
#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class Timeline;

class TimelineMap : public engine::Behaviour {
 public:
  struct Mapping {
    float from = 0.0f;  // player global seconds
    float to = 0.0f;    // follower global seconds
  };

  // A stack of fixed capacity that overwrites its oldest entry when full.
  template <typename T, std::size_t N>
  struct RotatingStack {
    static constexpr std::size_t maxSize = N;
    std::array<T, N> items{};
    std::size_t realStartIndexInclusive = 0;
    std::size_t size = 0;

    void push(const T& item) {
      items[(realStartIndexInclusive + size) % maxSize] = item;
      if (size == maxSize)
        realStartIndexInclusive = (realStartIndexInclusive + 1) % maxSize;
      else
        ++size;
    }
    void pop() {
      if (size > 0) --size;
    }
    const T& last() const { return getItem(size - 1); }
    // The i-th from the oldest.
    const T& getItem(std::size_t i) const { return items[(i + realStartIndexInclusive) % maxSize]; }
    bool isEmpty() const { return size == 0; }
    std::size_t getSize() const { return size; }
  };

  static constexpr std::size_t kCapacity = 50;

  engine::Ref<Timeline> from;  // the player's timeline
  engine::Ref<Timeline> to;    // the follower's
  float interval = 0.2f;       // seconds of player time between mappings
  float lastTick = 0.0f;
  RotatingStack<Mapping, kCapacity> stack;

  void tick();
  // The follower's seconds for a player time between two mappings, else −1.
  float getToTimeForFromTime(float fromTime) const;
};

}  // namespace vandoly
