#pragma once
// Keeps its own element (an image) just right of a centred localised text:
// its anchored x becomes half the text's preferred width plus the margin.
#include "game/ui/TextFitter.h"

namespace vandoly {

class PositionImageNextToText : public TextFitter {
 protected:
  void place(engine::Text& fitted) override;
};

}  // namespace vandoly
