#pragma once
// Decides once per key, with a given probability, whether this player is
// chosen, and keeps the decision across runs (stored 1 chosen, 2 not chosen,
// 0 or absent not yet decided).
#include <string>

namespace vandoly {

class RandomPlayerSampler {
 public:
  RandomPlayerSampler(std::string persistenceKey, float probability)
      : probability(probability), persistenceKey(std::move(persistenceKey)) {}

  // Draws and stores (without flushing) when nothing is decided yet.
  bool isChosen();
  // Stores the decision and flushes.
  void setChosen(bool chosen);
  static int chosenAsIndex(bool chosen) { return chosen ? 1 : 2; }

  float probability;
  std::string persistenceKey;
  bool randomChosenPlayerWithoutHalloweenABTest = false;
};

}  // namespace vandoly
