#pragma once
// Gives the text on its object another font when the game starts in one
// locale (a script the default font lacks).
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class OverrideTextFontForLocale : public engine::Behaviour {
 public:
  std::string locale;  // a locale code, compared exactly
  std::string font;    // a font name

  void onStart() override;
};

}  // namespace vandoly
