#pragma once
// One piece of the layout legend: recognises its pixels while the scanner
// walks a layer, then places its templates in the level.
#include "engine/core/Behaviour.h"
#include "game/sidegames/LevelGenerator.h"

namespace vandoly {

class LevelGeneratorPlugin : public engine::Behaviour {
 public:
  int priorityOrder = 0;
  int textureLayer = 0;

  virtual void handleScanningStep(LevelGenerator::Context&) {}
  virtual void handleGeneratingStep(LevelGenerator::Context&) {}
  // Drops what the last generation recorded, so a new one starts fresh.
  virtual void reset() {}
};

}  // namespace vandoly
