#pragma once
// A grid generator kept on screen templates; it generates nothing at run time.
#include "game/common/Generator.h"

namespace vandoly {

class UIGridGenerator : public Generator {
 public:
  void generate() override {}
  void clearGenerated() override {}
};

}  // namespace vandoly
