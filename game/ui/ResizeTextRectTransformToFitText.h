#pragma once
// Widens the rectangle of the text on its own object to the text's
// preferred width plus the margin; the height stays.
#include "game/ui/TextFitter.h"

namespace vandoly {

class ResizeTextRectTransformToFitText : public TextFitter {
 protected:
  engine::Text* textToFit() override;
  void place(engine::Text& fitted) override;
};

}  // namespace vandoly
