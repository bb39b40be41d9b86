#pragma once
// Keeps every "!" out of the text on its object, in every language.
#include "game/ui/LocalizedTextFilter.h"

namespace vandoly {

class RemoveExclamationMarksFromLocalizedText : public LocalizedTextFilter {
 protected:
  void rewrite(std::string& s) override;
};

}  // namespace vandoly
