#pragma once
// Keeps the text on its object in upper case, in every language.
#include "game/ui/LocalizedTextFilter.h"

namespace vandoly {

class CapitalizeLocalizedText : public LocalizedTextFilter {
 protected:
  void rewrite(std::string& s) override;
};

}  // namespace vandoly
